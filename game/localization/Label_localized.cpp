#include "game/localization/Label_localized.h"

#include "engine/core/world.h"
#include "engine/device/log.h"
#include "game/localization/LocalizationManager.h"

void Label_localized::start() {
    label = node().get<eng::Label>();
    if (!label) {
        world().log().error("Label_localized on " + node().name() + " has no Label to fill");
        return;
    }
    LocalizationManager* manager = manager_for_start();
    if (!manager) return;
    onChangeAction = manager->AddFunctionToChangeEvent([this] { UpdateContent(); });
    UpdateContent();
}

void Label_localized::UpdateContent() {
    LocalizationManager* manager = LocalizationManager::Instance.get();
    if (!manager || !label) return;
    label->set_text(manager->GetStringFromCode(localizedCode, ""));
}
