#pragma once
// Base of the localized labels: the code of the text to show, and the listener that refills the
// label when the language changes. The listener goes with the component.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/node.h"

class LocalizationManager;

class LocalizedComponent : public eng::Kind<LocalizedComponent> {
public:
    std::string localizedCode;
    // Kept for tables with more columns; both label kinds read "CONTENT".
    std::string localizedColumnName = "CONTENT";
    eng::Connection onChangeAction;

    // Fills the element as soon as its node is live, when the translations are there and the code
    // is set; otherwise start does.
    void awake() override;
    void start() override = 0;
    virtual void UpdateContent() = 0;
    void on_destroy() override;

protected:
    // Finds the one element this component fills on its node; false when there is none.
    virtual bool find_element() { return false; }
    // The start of a label not filled at awake: an error names a missing element or manager,
    // else it listens and fills.
    void start_filling(std::string_view element_kind);
    // The manager in use, or null with an error line naming this label.
    LocalizationManager* manager_for_start() const;

private:
    void listen(LocalizationManager& manager);

    bool filled_at_awake_ = false;
};
