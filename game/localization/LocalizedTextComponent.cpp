/*
 * Looks up the node's text element once, then on each update sets it to the manager's string for
 * the code, passing the current text along as the fallback.
 */
#include "game/localization/LocalizedTextComponent.h"

#include "game/localization/LocalizationManager.h"

bool LocalizedTextComponent::find_element() {
    textComponent = node().get<eng::Text>();
    return bool(textComponent);
}

void LocalizedTextComponent::UpdateContent() {
    LocalizationManager* manager = LocalizationManager::Instance.get();
    if (!manager || !textComponent) return;
    textComponent->set_text(manager->GetStringFromCode(localizedCode, textComponent->text()));
}
