#pragma once
// The simulated ads as the desktop shows them: a plainly marked strip at the bottom for a visible
// banner, and a full-screen placeholder for a shown interstitial, which the owner closes with its
// button (or the back key, as on a phone). While it shows, the game gets no input: fingers that
// came down on it stay with it until lifted.
#include <vector>

#include "apps/pounce/desktop/layer.h"
#include "engine/ads/sim_ad_service.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/draw2d.h"

namespace eng {
class Font;
}

namespace pounce {

class AdOverlay {
public:
    // `font` may be null: the placeholders are then drawn without text.
    AdOverlay(eng::SimAdService& ads, eng::Font* font) : ads_(ads), font_(font) {}

    // Takes the frame's input before the game sees it.
    void filter(eng::Input& in, const eng::Screen& screen);
    // What to show over the frame now. The pictures are drawn once for each screen size.
    std::vector<Layer> layers(const eng::Screen& screen);

    // In framebuffer pixels (origin top left).
    static eng::Rect banner_rect(const eng::Screen& screen);
    static eng::Rect close_rect(const eng::Screen& screen);

private:
    void draw_banner(const eng::Screen& screen);
    void draw_interstitial(const eng::Screen& screen);

    eng::SimAdService& ads_;
    eng::Font* font_;
    eng::Framebuffer banner_;
    eng::Framebuffer interstitial_;
    std::vector<int> held_;  // fingers that belong to the interstitial
};

}  // namespace pounce
