#pragma once
// Runs a script against the game without a window and writes the trace.
#include <memory>
#include <ostream>
#include <string>

#include "apps/pounce/sim/script.h"
#include "apps/pounce/sim/sim_game.h"
#include "apps/pounce/sim/sim_options.h"
#include "engine/ads/sim_ad_service.h"
#include "engine/backend/desktop/font.h"
#include "engine/backend/sim/sim_services.h"
#include "engine/backend/sim/trace.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/render/ad_overlay.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/click_router.h"
#include "engine/ui/screen_fit.h"

namespace pounce {

class SimRunner {
public:
    SimRunner(const SimOptions& options, std::ostream& out, SimGame game);
    ~SimRunner();
    // Exit status: 0, or 2 for a malformed line.
    int run(const std::string& script_text);

    eng::World& world() { return *world_; }
    // The current frame as a screenshot shows it: the whole screen given, bars and all.
    const eng::Image& render();
    eng::Platform& platform() { return platform_; }

private:
    bool execute(const Command& c);
    void run_frames(std::uint64_t n);
    void out(const std::string& text) { trace_.line("out", text); }
    void dump(const std::string& name);
    void buttons();
    void labels();
    void texts();
    // The game is closing or goes out of sight.
    void leave();
    // The game's frame alone, without the surface's bars or the ad placeholders.
    const eng::Image& draw_frame();

    SimOptions options_;
    SimGame game_;
    eng::Trace trace_;
    // --screen is the surface; the game's screen is its portrait area.
    eng::ScreenFit fit_;
    eng::Platform platform_;
    eng::TraceLog* log_ = nullptr;
    eng::SimDevice* device_ = nullptr;
    eng::SimAdService* ads_ = nullptr;
    std::unique_ptr<eng::World> world_;
    std::uint64_t frames_run_ = 0;
    // Input that takes effect in the next frame.
    std::vector<eng::Touch> held_touches_;
    std::optional<eng::Vec2> pending_click_;
    eng::Vec2 mouse_at_{0.0f};  // where the last click was, on the surface
    std::vector<eng::Key> pending_keys_;
    std::vector<std::string> pending_presses_;
    eng::ClickRouter router_;
    // Made at the first screenshot: runs without one never open the font.
    std::unique_ptr<eng::Font> font_;
    std::unique_ptr<eng::FrameRenderer> renderer_;
    // The ad placeholders as the window draws them.
    std::unique_ptr<eng::AdOverlay> overlay_;
    eng::Image shot_;
};

}  // namespace pounce
