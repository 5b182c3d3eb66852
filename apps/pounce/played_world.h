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
    // Makes the world on `platform`, whose log and ads are in place, and sets the game up in it.
    PlayedWorld(eng::Platform& platform, eng::SimAdService& ads, const std::string& font_path,
                const FrontEndGame& game);
    // The router's hook holds this object's address.
    PlayedWorld(const PlayedWorld&) = delete;
    PlayedWorld& operator=(const PlayedWorld&) = delete;

    std::unique_ptr<eng::Font> font;
    std::unique_ptr<eng::FrameRenderer> renderer;
    std::unique_ptr<eng::AdOverlay> overlay;
    eng::ClickRouter router;
    std::unique_ptr<eng::World> world;
};

}  // namespace pounce
