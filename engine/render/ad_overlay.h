#pragma once
// The simulated ads as every front end shows them, and the simulator's screenshots too: a plainly
// marked strip at the bottom of the game's screen for a visible banner, and a full-screen
// placeholder for a shown interstitial, which the owner closes with its button (or the back key,
// as on a phone). While it shows, the game gets no input: fingers that came down on it stay with
// it until lifted.
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/sim_ad_service.h"
#include "engine/core/input.h"
#include "engine/device/screen.h"
#include "engine/render/draw2d.h"
#include "engine/render/layer.h"
#include "engine/render/text_renderer.h"

namespace eng {

// The placeholders' words, in the language the game shows.
struct AdTexts {
    std::string mark = "Advertisement";
    std::string note = "full-screen placeholder";
    bool operator==(const AdTexts&) const = default;
};

class AdOverlay {
public:
    // Asked before each frame's layers, so a change of language shows at once; none: the words above.
    using TextSource = std::function<AdTexts()>;

    // `font` may be null: the placeholders are then drawn without text.
    AdOverlay(SimAdService& ads, TextRenderer* font, TextSource texts = {})
        : ads_(ads), font_(font), texts_source_(std::move(texts)) {}

    // Takes the frame's input before the game sees it.
    void filter(Input& in, const Screen& screen);
    // What to show over the frame now. The pictures are drawn once for each screen size.
    std::vector<Layer> layers(const Screen& screen);

    // In framebuffer pixels (origin top left).
    static Rect banner_rect(const Screen& screen);
    static Rect close_rect(const Screen& screen);

private:
    void draw_banner(const Screen& screen);
    void draw_interstitial(const Screen& screen);

    SimAdService& ads_;
    TextRenderer* font_;
    TextSource texts_source_;
    AdTexts texts_;
    Framebuffer banner_;
    Framebuffer interstitial_;
    std::vector<int> held_;  // fingers that belong to the interstitial
};

}  // namespace eng
