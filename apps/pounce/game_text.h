#pragma once
// The game's words for what a front end draws outside the game's scenes (the ad placeholders,
// the page's closing screen), from the same tables and in the same language as the scenes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/ad_overlay.h"

namespace pounce {

// The text of a translation code in the language in force; `fallback` where there is none.
using GameText = std::function<std::string(std::string_view code, std::string_view fallback)>;

// The placeholders' words through `text`; the engine's own without it.
inline eng::AdOverlay::TextSource ad_texts(GameText text) {
    if (!text) return {};
    return [text = std::move(text)] {
        const eng::AdTexts fallback;
        return eng::AdTexts{text("AD_MARK", fallback.mark), text("AD_NOTE", fallback.note)};
    };
}

}  // namespace pounce
