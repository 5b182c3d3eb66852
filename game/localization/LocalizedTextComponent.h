#pragma once
// Fills the engine's own text element of its node from the translation of `localizedCode`;
// a missing translation leaves the text as it was.
#include "engine/ui/text.h"
#include "game/localization/LocalizedComponent.h"

class LocalizedTextComponent : public eng::Behaviour<LocalizedTextComponent, LocalizedComponent> {
public:
    static constexpr std::string_view kType = "LocalizedTextComponent";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"textComponent", &LocalizedTextComponent::textComponent}};
    }
    eng::Ref<eng::Text> textComponent;

    void start() override { start_filling("Text"); }
    void UpdateContent() override;

protected:
    bool find_element() override;
};
