#pragma once
// Fills the UI kit's label of its node from the translation of `localizedCode`; a missing
// translation empties the label.
#include "engine/ui/label.h"
#include "game/localization/LocalizedComponent.h"

class Label_localized : public eng::Behaviour<Label_localized, LocalizedComponent> {
public:
    static constexpr std::string_view kType = "Label_localized";
    // Named in a missing-object error.
    static constexpr auto ref_fields() { return std::tuple{eng::RefField{"label", &Label_localized::label}}; }
    eng::Ref<eng::Label> label;

    void start() override { start_filling("Label"); }
    void UpdateContent() override;

protected:
    bool find_element() override;
};
