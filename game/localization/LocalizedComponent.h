#pragma once
// Base of the localized labels: the code of the text to show, and the listener that refills the
// label when the language changes. The listener goes with the component.
#include <string>

#include "engine/core/event.h"
#include "engine/core/node.h"

class LocalizationManager;

class LocalizedComponent : public eng::Kind<LocalizedComponent> {
public:
    std::string localizedCode;
    // Kept for tables with more columns; both label kinds read "CONTENT".
    std::string localizedColumnName = "CONTENT";
    eng::Connection onChangeAction;

    void start() override = 0;
    virtual void UpdateContent() = 0;
    void on_destroy() override;

protected:
    // The manager in use, or null with an error line naming this label.
    LocalizationManager* manager_for_start() const;
};
