#include "game/localization/LocalizedTextComponent.h"

#include "engine/core/world.h"
#include "engine/device/log.h"
#include "game/localization/LocalizationManager.h"

void LocalizedTextComponent::start() {
    textComponent = node().get<eng::Text>();
    if (!textComponent) {
        world().log().error("LocalizedTextComponent on " + node().name() + " has no Text to fill");
        return;
    }
    LocalizationManager* manager = manager_for_start();
    if (!manager) return;
    onChangeAction = manager->onLanguageChanged.connect([this] { UpdateContent(); });
    UpdateContent();
}

void LocalizedTextComponent::UpdateContent() {
    LocalizationManager* manager = LocalizationManager::Instance.get();
    if (!manager || !textComponent) return;
    textComponent->set_text(manager->GetStringFromCode(localizedCode, textComponent->text()));
}
