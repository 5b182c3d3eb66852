#include "game/localization/LocalizedComponent.h"

#include "engine/core/world.h"
#include "engine/device/log.h"
#include "game/localization/LocalizationManager.h"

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
