#pragma once
// Fills the engine's own text element of its node from the translation of `localizedCode`;
// a missing translation leaves the text as it was.
#include "engine/ui/text.h"
#include "game/localization/LocalizedComponent.h"

class LocalizedTextComponent : public eng::Behaviour<LocalizedTextComponent, LocalizedComponent> {
public:
    static constexpr std::string_view kType = "LocalizedTextComponent";
    eng::Ref<eng::Text> textComponent;

    void start() override;
    void UpdateContent() override;
};
