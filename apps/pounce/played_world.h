#pragma once
// The world the window or the web page plays, with what draws its frames: the font (none, with a
// warning, where it cannot be opened: the game then runs without text), the renderer with the
// game's pictures, the ad placeholders over the frame, and clicks routed to the buttons before
// each frame's input.
#include <memory>
#include <string>

#include "apps/pounce/front_end_game.h"
#include "engine/backend/desktop/font.h"
#include "engine/core/world.h"
#include "engine/render/ad_overlay.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/click_router.h"

namespace pounce {

struct PlayedWorld {
    // Makes the world on `platform`, whose log and ads are in place, and sets the game up in it;
    // its frames are drawn on `draw_threads` threads.
    PlayedWorld(eng::Platform& platform, eng::SimAdService& ads, const std::string& font_path, const FrontEndGame& game,
                int draw_threads = eng::BandPool::default_threads());
    // The router's hook holds this object's address.
    PlayedWorld(const PlayedWorld&) = delete;
    PlayedWorld& operator=(const PlayedWorld&) = delete;

    // Draws the frames from now on with `threads` threads: a new renderer (so a new, full first
    // frame) where the count changes; the last frame rendered is gone then.
    void draw_on(int threads);
    int draw_threads() const { return draw_threads_; }
    // The game's pictures by resource name, for another renderer.
    const eng::FrameRenderer::TextureLookup& textures() const { return textures_; }

    std::unique_ptr<eng::Font> font;
    std::unique_ptr<eng::FrameRenderer> renderer;
    std::unique_ptr<eng::AdOverlay> overlay;
    eng::ClickRouter router;
    std::unique_ptr<eng::World> world;

private:
    eng::FrameRenderer::TextureLookup textures_;
    int draw_threads_ = 0;
};

}  // namespace pounce
