/*
 * Finds the node's label and refills it through the manager; without either of them, UpdateContent
 * leaves things as they are.
 */
#include "game/localization/Label_localized.h"

#include "game/localization/LocalizationManager.h"

bool Label_localized::find_element() {
    label = node().get<eng::Label>();
    return bool(label);
}

void Label_localized::UpdateContent() {
    LocalizationManager* manager = LocalizationManager::Instance.get();
    if (!manager || !label) return;
    label->set_text(manager->GetStringFromCode(localizedCode, ""));
}
