#include "apps/pounce/web/web_app.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "apps/pounce/desktop/frame_presenter.h"
#include "apps/pounce/desktop/frame_shake.h"
#include "apps/pounce/desktop/window.h"
#include "apps/pounce/played_world.h"
#include "engine/ads/sim_ad_service.h"
#include "engine/audio/later_clip_mixer.h"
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
#include "engine/ui/widget.h"

namespace pounce {

namespace {

constexpr double kAdLatencySeconds = 0.5;
constexpr const char* kFontPath = "/fonts/pounce.ttf";
// A start step paints pictures for about this long, well under the 50 ms a browser calls long even
// on a phone a few times slower than a desktop.
constexpr double kPaintingStepMs = 8.0;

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
// Whether the page's sound plays: the browser holds it back until the first touch, and while hidden.
EM_JS(bool, js_sound_plays, (), {
    const context = globalThis.Module.SDL2 && globalThis.Module.SDL2.audioContext;
    return !!context && context.state === "running";
});
// clang-format on

// The pictures the world's active widgets show, each once.
std::vector<std::string> pictures_shown(const eng::World& world) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    world.visit_active([&](const eng::Node& n) {
        const auto* picture = n.get<eng::UITexture>();
        if (picture && !picture->texture().empty() && seen.insert(picture->texture()).second)
            names.push_back(picture->texture());
    });
    return names;
}

// The search starts at the node itself and takes the nearest root above it. Null means that the
// node is in no UI tree and has to be placed through the camera.
const eng::UIRoot* ui_root_of(const eng::Node& n) {
    for (const eng::Node* p = &n; p; p = p->parent())
        if (const auto* root = p->get<eng::UIRoot>()) return root;
    return nullptr;
}

}  // namespace

struct WebApp::Parts {
    enum class Step { sound, canvas, canvas_size, world, presenter, first_update, first_pictures, first_show, running };

    Parts(bool touch_path, const FrontEndGame& g) : input(touch_path), game(g) {}

    eng::FrameClock clock;
    eng::SdlInput input;
    FrameShake shake;
    // The canvas is the surface; the game's screen is its portrait area (all of it on a phone).
    eng::ScreenFit fit;
    eng::Trace trace{[](std::string_view line) { std::fwrite(line.data(), 1, line.size(), stdout); }};
    bool tracing = false;
    eng::Platform platform;
    eng::WebDevice* device = nullptr;
    eng::SimAdService* ads = nullptr;
    // Sounds wait to be made until the page's sound plays, one a frame: a long loop made at once
    // would hold up a frame.
    eng::LaterClipMixer* mixer = nullptr;
    FrontEndGame game;
    Step step = Step::sound;
    std::vector<std::string> to_paint;
    bool resized = false;
    bool quit = false;
    std::unique_ptr<Window> window;
    std::unique_ptr<PlayedWorld> played;
    // The canvas keeps what it shows: a frame nothing visible changed since is neither drawn nor
    // shown again, as in the desktop window.
    std::unique_ptr<FramePresenter> presenter;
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
    : parts_(std::make_unique<Parts>(touch_platform(eng::browser_platform()), game)) {
    Parts& p = *parts_;
    p.tracing = options.trace;
    if (p.tracing)
        p.platform.log = std::make_unique<eng::TraceLog>(p.trace);
    else
        p.platform.log = std::make_unique<eng::StreamLog>(stderr);
    eng::Log& log = *p.platform.log;
    p.platform.random.seed_with(p.clock.start_count());
    auto device = std::make_unique<eng::WebDevice>(eng::browser_platform(), eng::desktop_system_language(), [&p] {
        p.shake.start();
        if (p.tracing) p.trace.line("vibrate");
    });
    p.device = device.get();
    p.platform.device = std::move(device);
    p.platform.prefs = std::make_unique<eng::WebPrefs>(log);
    auto ads = std::make_unique<eng::SimAdService>(kAdLatencySeconds, false, [&p](const std::string& call) {
        if (p.tracing) p.trace.line("ad", call);
    });
    p.ads = ads.get();
    p.platform.ads = std::move(ads);
}

WebApp::~WebApp() = default;

bool WebApp::start_step() {
    Parts& p = *parts_;
    using Step = Parts::Step;
    switch (p.step) {
        case Step::sound: {
            auto mixer = std::make_unique<eng::LaterClipMixer>(std::make_unique<eng::SdlMixer>(*p.platform.log));
            p.mixer = mixer.get();
            p.platform.mixer = std::move(mixer);
            p.step = Step::canvas;
            return false;
        }
        case Step::canvas:
            // The canvas's size comes from the page, which measures it in device pixels. SDL's own
            // following of the page's size would set the canvas to its CSS size times a rounded
            // ratio. WebGL where the browser gives it, else SDL's renderer or the canvas's 2D context.
            p.window = std::make_unique<Window>("Pounce", 1, 1, 0, true);
            emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
            p.step = Step::canvas_size;
            return false;
        case Step::canvas_size:
            // Apart from the GL context's making: the frame's buffers at the screen's size.
            p.follow_canvas();
            p.step = Step::world;
            return false;
        case Step::world:
            p.played = std::make_unique<PlayedWorld>(p.platform, *p.ads, kFontPath, p.game);
            p.played->world->set_scene_hook([&p](const std::string& name) {
                if (p.tracing) p.trace.line("scene", name);
            });
            p.played->world->load_scene(p.game.start_scene);
            p.step = Step::presenter;
            return false;
        case Step::presenter:
            p.presenter = std::make_unique<FramePresenter>(*p.window, *p.played, *p.platform.log);
            p.step = Step::first_update;
            return false;
        case Step::first_update:
            // A game that quits in its first frame shows none.
            if (!advance()) {
                p.step = Step::running;
                return true;
            }
            p.to_paint = pictures_shown(*p.played->world);
            std::reverse(p.to_paint.begin(), p.to_paint.end());
            p.step = Step::first_pictures;
            return false;
        case Step::first_pictures: {
            // Painted now, the first frame finds them ready.
            const double began = emscripten_get_now();
            while (!p.to_paint.empty() && emscripten_get_now() - began < kPaintingStepMs) {
                if (p.played->textures()) p.played->textures()(p.to_paint.back());
                p.to_paint.pop_back();
            }
            if (p.to_paint.empty()) p.step = Step::first_show;
            return false;
        }
        case Step::first_show:
            show();
            p.step = Step::running;
            return true;
        case Step::running: return true;
    }
    return true;
}

bool WebApp::frame() {
    if (parts_->quit || !advance()) return false;
    show();
    // After the frame, so that it is not held up: the first of the sounds still to be made.
    if (js_sound_plays()) parts_->mixer->make_waiting_clip();
    return true;
}

bool WebApp::advance() {
    Parts& p = *parts_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) p.input.handle(e);
    p.resized = p.follow_canvas();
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
        const std::string words = p.game.text ? p.game.text("PAGE_PLAY_AGAIN", "") : std::string();
        js_game_quit(words.c_str());
        p.quit = true;
        return false;
    }
    p.shake.advance(step);
    return true;
}

void WebApp::show() {
    Parts& p = *parts_;
    ShakeOffset at = p.shake.offset(std::min(p.platform.screen.width, p.platform.screen.height));
    at.x += p.fit.area().x;
    p.presenter->present(p.played->overlay->layers(p.platform.screen), at, std::exchange(p.resized, false));
}

double WebApp::renderers_agree(int levels) { return parts_->presenter ? parts_->presenter->agreement(levels) : -1.0; }

void WebApp::hidden() {
    Parts& p = *parts_;
    p.was_hidden = true;
    if (p.game.leaving && p.played) p.game.leaving(*p.played->world);
}

void WebApp::where(const std::string& name) {
    Parts& p = *parts_;
    if (!p.played) return;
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
