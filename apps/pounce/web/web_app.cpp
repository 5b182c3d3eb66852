#include "apps/pounce/web/web_app.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>

#include "apps/pounce/desktop/frame_presenter.h"
#include "apps/pounce/desktop/frame_shake.h"
#include "apps/pounce/desktop/window.h"
#include "apps/pounce/played_world.h"
#include "engine/ads/sim_ad_service.h"
#include "engine/backend/desktop/frame_clock.h"
#include "engine/backend/desktop/sdl_input.h"
#include "engine/backend/desktop/sdl_mixer.h"
#include "engine/backend/desktop/stream_log.h"
#include "engine/backend/desktop/system_language.h"
#include "engine/backend/sim/sim_services.h"
#include "engine/backend/sim/trace.h"
#include "engine/backend/web/web_device.h"
#include "engine/backend/web/web_prefs.h"
#include "engine/core/camera.h"
#include "engine/core/format.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_root.h"

namespace pounce {

namespace {

constexpr double kAdLatencySeconds = 0.5;
constexpr const char* kFontPath = "/fonts/pounce.ttf";

bool touch_platform(eng::PlatformKind p) { return p == eng::PlatformKind::android || p == eng::PlatformKind::ios; }

// The bodies are JavaScript, which clang-format would break apart.
// clang-format off
// The page shows its own screen once the game has quit, in the game's words: a page cannot close itself.
EM_JS(void, js_game_quit, (const char* words), {
    if (globalThis.pounceQuit) globalThis.pounceQuit(UTF8ToString(words));
});
// The canvas's exact size in device pixels, as the page measures it; 0 before it has.
EM_JS(int, js_canvas_pixel_width, (), {
    return globalThis.pounceCanvasPixels ? globalThis.pounceCanvasPixels.width : 0;
});
EM_JS(int, js_canvas_pixel_height, (), {
    return globalThis.pounceCanvasPixels ? globalThis.pounceCanvasPixels.height : 0;
});
// clang-format on

const eng::UIRoot* ui_root_of(const eng::Node& n) {
    for (const eng::Node* p = &n; p; p = p->parent())
        if (const auto* root = p->get<eng::UIRoot>()) return root;
    return nullptr;
}

}  // namespace

struct WebApp::Parts {
    explicit Parts(bool touch_path) : input(touch_path) {}

    eng::FrameClock clock;
    eng::SdlInput input;
    FrameShake shake;
    // The canvas is the surface; the game's screen is its portrait area (all of it on a phone).
    eng::ScreenFit fit;
    eng::Trace trace{std::cout};
    bool tracing = false;
    eng::Platform platform;
    eng::WebDevice* device = nullptr;
    eng::SimAdService* ads = nullptr;
    std::unique_ptr<Window> window;
    std::unique_ptr<PlayedWorld> played;
    // The canvas keeps what it shows: a frame nothing visible changed since is neither drawn nor
    // shown again, as in the desktop window.
    std::unique_ptr<FramePresenter> presenter;
    GameText text;
    std::function<void(eng::World&)> leaving;
    bool was_hidden = false;
    std::uint64_t frames = 0;

    // The window is as large in its units as the canvas is in device pixels, so one frame pixel is
    // one screen pixel on both drawing paths (SDL's window surface is as large as the window in
    // units). True when the size changed: the canvas was cleared and needs the frame again.
    bool follow_canvas() {
        const eng::Screen wanted{js_canvas_pixel_width(), js_canvas_pixel_height()};
        const eng::Screen was = window->window_size();
        const bool resize =
            wanted.width >= 1 && wanted.height >= 1 && (wanted.width != was.width || wanted.height != was.height);
        if (resize) SDL_SetWindowSize(window->sdl_window(), wanted.width, wanted.height);
        const eng::Screen pixels = window->pixel_size();
        if (pixels.width < 1 || pixels.height < 1) return resize;
        const eng::Screen units = window->window_size();
        fit.set_surface(pixels);
        platform.screen = fit.screen();
        input.set_sizes(units.width, units.height, pixels.width, pixels.height);
        return resize;
    }
};

WebApp::WebApp(const WebOptions& options, const FrontEndGame& game)
    : parts_(std::make_unique<Parts>(touch_platform(eng::browser_platform()))) {
    Parts& p = *parts_;
    p.tracing = options.trace;
    p.text = game.text;
    p.leaving = game.leaving;
    if (p.tracing)
        p.platform.log = std::make_unique<eng::TraceLog>(p.trace);
    else
        p.platform.log = std::make_unique<eng::StreamLog>(std::cerr);
    eng::Log& log = *p.platform.log;
    p.platform.random.seed_with(p.clock.start_count());
    auto device = std::make_unique<eng::WebDevice>(eng::browser_platform(), eng::desktop_system_language(), [&p] {
        p.shake.start();
        if (p.tracing) p.trace.line("vibrate");
    });
    p.device = device.get();
    p.platform.device = std::move(device);
    p.platform.prefs = std::make_unique<eng::WebPrefs>(log);
    p.platform.mixer = std::make_unique<eng::SdlMixer>(log);
    auto ads = std::make_unique<eng::SimAdService>(kAdLatencySeconds, false, [&p](const std::string& call) {
        if (p.tracing) p.trace.line("ad", call);
    });
    p.ads = ads.get();
    p.platform.ads = std::move(ads);
    // The canvas's size comes from the page, which measures it in device pixels. SDL's own
    // following of the page's size would set the canvas to its CSS size times a rounded ratio.
    // WebGL where the browser gives it, else SDL's renderer or the canvas's 2D context.
    p.window = std::make_unique<Window>("Pounce", 1, 1, 0, true);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    p.follow_canvas();
    p.played = std::make_unique<PlayedWorld>(p.platform, *p.ads, kFontPath, game);
    p.presenter = std::make_unique<FramePresenter>(*p.window, *p.played, log);
    p.played->world->set_scene_hook([&p](const std::string& name) {
        if (p.tracing) p.trace.line("scene", name);
    });
    p.played->world->load_scene(game.start_scene);
}

WebApp::~WebApp() = default;

bool WebApp::frame() {
    Parts& p = *parts_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) p.input.handle(e);
    const bool resized = p.follow_canvas();
    p.input.sample(p.platform.input);
    p.fit.map(p.platform.input);
    p.played->overlay->filter(p.platform.input, p.platform.screen);
    if (std::exchange(p.was_hidden, false)) p.clock.restart();
    const float step = p.clock.tick();
    p.platform.clock.frame = p.frames;
    p.trace.set_frame(p.frames);
    p.platform.clock.advance(step, p.clock.elapsed());
    p.ads->advance(step);
    p.played->world->frame();
    ++p.frames;
    if (p.device->quit_requested()) {
        // Empty words leave the page's own, which its markup holds.
        const std::string words = p.text ? p.text("PAGE_PLAY_AGAIN", "") : std::string();
        js_game_quit(words.c_str());
        return false;
    }
    p.shake.advance(step);
    ShakeOffset at = p.shake.offset(std::min(p.platform.screen.width, p.platform.screen.height));
    at.x += p.fit.area().x;
    p.presenter->present(p.played->overlay->layers(p.platform.screen), at, resized);
    return true;
}

double WebApp::renderers_agree(int levels) { return parts_->presenter->agreement(levels); }

void WebApp::hidden() {
    Parts& p = *parts_;
    p.was_hidden = true;
    if (p.leaving) p.leaving(*p.played->world);
}

void WebApp::where(const std::string& name) {
    Parts& p = *parts_;
    const eng::Camera* camera = eng::Camera::main(*p.played->world);
    p.played->world->visit_active([&](eng::Node& n) {
        if (n.name() != name && n.tag() != name) return;
        eng::Vec2 at;
        if (const eng::UIRoot* root = ui_root_of(n))
            at = root->to_screen(root->ui_position(n));
        else if (camera)
            at = eng::Vec2(camera->world_to_screen(n.position(), p.platform.screen.width, p.platform.screen.height));
        else
            return;
        p.trace.line("out", "where " + n.name() + " " + eng::format_number(at.x) + " " + eng::format_number(at.y));
    });
}

}  // namespace pounce
