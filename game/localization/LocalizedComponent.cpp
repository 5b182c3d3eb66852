/*
 * Fills a label at one of two moments: at awake, when the manager, a code and the element are all
 * present, or otherwise at start. Both ways end in the same listen step, which registers for
 * language changes and then fills the label once. Destruction takes the registration off again, so
 * a label is bound to the manager only while it lives.
 */
#include "game/localization/LocalizedComponent.h"

#include "engine/core/world.h"
#include "engine/device/log.h"
#include "game/localization/LocalizationManager.h"

void LocalizedComponent::awake() {
    // A node shown partway through a frame is drawn before its start comes: filled only then, its
    // first frame would show it empty.
    LocalizationManager* manager = LocalizationManager::Instance.get();
    filled_at_awake_ = manager && !localizedCode.empty() && find_element();
    if (filled_at_awake_) listen(*manager);
}

void LocalizedComponent::start_filling(std::string_view element_kind) {
    if (filled_at_awake_) return;
    if (!find_element()) {
        world().log().error(std::string(type_name()) + " on " + node().name() + " has no " + std::string(element_kind) +
                            " to fill");
        return;
    }
    if (LocalizationManager* manager = manager_for_start()) listen(*manager);
}

void LocalizedComponent::listen(LocalizationManager& manager) {
    // The callback captures a bare `this`, so on_destroy has to remove it before the component is
    // gone.
    onChangeAction = manager.AddFunctionToChangeEvent([this] { UpdateContent(); });
    UpdateContent();
}

void LocalizedComponent::on_destroy() {
    if (LocalizationManager* manager = LocalizationManager::Instance.get())
        manager->RemoveFunctionFromChangeEvent(onChangeAction);
}

LocalizationManager* LocalizedComponent::manager_for_start() const {
    LocalizationManager* manager = LocalizationManager::Instance.get();
    if (!manager)
        world().log().error(std::string(type_name()) + " on " + node().name() +
                            " started before any LocalizationManager; its text stays as it is");
    return manager;
}
