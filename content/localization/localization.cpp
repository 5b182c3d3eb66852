#include "content/localization/localization.h"

#include <memory>
#include <string>

#include "content/localization/embedded_tables.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/localization/LocalizationManager.h"

namespace content {

void register_localization(eng::World& world) {
    for (const EmbeddedTable& t : embedded_tables())
        world.platform().resources.add_text(LocalizationData::resource_path(t.language), std::string(t.text));
}

eng::Node& make_localization_manager(eng::World& world) {
    // Configured before it is attached: outside a scene build it wakes as soon as it is attached.
    auto manager = std::make_unique<LocalizationManager>();
    for (const EmbeddedTable& t : embedded_tables()) manager->languages.emplace_back(t.language);
    eng::Node& node = world.create("LocalizationManager");
    node.attach(std::move(manager));
    if (LocalizationManager* in_use = LocalizationManager::Instance.get()) return in_use->node();
    return node;
}

}  // namespace content
