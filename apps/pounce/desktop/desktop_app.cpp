#include "apps/pounce/desktop/desktop_app.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <new>

#include "apps/pounce/desktop/desktop_options.h"
#include "apps/pounce/desktop/draw_threads.h"
#include "apps/pounce/desktop/frame_presenter.h"
#include "apps/pounce/desktop/frame_shake.h"
#include "apps/pounce/desktop/quit_signals.h"
#include "apps/pounce/desktop/window.h"
#include "apps/pounce/language_option.h"
#include "apps/pounce/played_world.h"
#include "engine/ads/sim_ad_service.h"
#include "engine/backend/desktop/desktop_device.h"
#include "engine/backend/desktop/font.h"
#include "engine/backend/desktop/frame_clock.h"
#include "engine/backend/desktop/pref_path.h"
#include "engine/backend/desktop/rumble.h"
#include "engine/backend/desktop/sdl_input.h"
#include "engine/backend/desktop/sdl_mixer.h"
#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/backend/desktop/stream_log.h"
#include "engine/backend/desktop/system_language.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/ui/screen_fit.h"

namespace pounce {

namespace {

constexpr double kAdLatencySeconds = 0.5;
constexpr Uint32 kRumbleMilliseconds = 200;
// How often a window out of sight looks for a quit signal.
constexpr int kOutOfSightPollMilliseconds = 250;

// Decides both how input_ is built and whether SDL turns fingers into clicks; the two must agree,
// or one finger could count twice.
bool touch_platform(eng::PlatformKind p) { return p == eng::PlatformKind::android || p == eng::PlatformKind::ios; }

// SDL's lifetime around everything that uses it.
struct SdlSession {
    // SDL permits SDL_Quit after a failed SDL_Init, so the destructor does not look at `ok`.
    SdlSession() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    ~SdlSession() { SDL_Quit(); }
    bool ok;
};

class DesktopApp {
public:
    DesktopApp(const DesktopOptions& options, const FrontEndGame& game);
    // Loads `scene` and plays; returns the exit status.
    int run(const std::string& scene);
    bool has_scene(const std::string& name) const { return played_->world->has_scene(name); }
    std::vector<std::string> scene_names() const { return played_->world->scene_names(); }

private:
    bool pump_events();
    // Returns once the window is in sight again; false when it closes meanwhile.
    bool wait_until_in_sight();
    void follow_window();
    // Draws and shows the frame, unless the window shows it already.
    void present();

    DesktopOptions options_;
    std::function<void(eng::World&)> leaving_;
    eng::FrameClock clock_;
    eng::SdlInput input_;
    FrameShake shake_;
    eng::Rumble rumble_;
    // The window's drawing area is the surface; the game's screen is its portrait area.
    eng::ScreenFit fit_;
    eng::Platform platform_;
    const int most_draw_threads_ = eng::BandPool::default_threads();
    eng::DesktopDevice* device_ = nullptr;
    eng::SimAdService* ads_ = nullptr;
    eng::SdlMixer* mixer_ = nullptr;
    std::unique_ptr<Window> window_;
    std::unique_ptr<PlayedWorld> played_;
    std::unique_ptr<FramePresenter> presenter_;
    bool exposed_ = true;
    bool out_of_sight_ = false;
};

DesktopApp::DesktopApp(const DesktopOptions& options, const FrontEndGame& game)
    : options_(options), leaving_(game.leaving), input_(touch_platform(options.platform)) {
    platform_.log = std::make_unique<eng::StreamLog>(stderr);
    eng::Log& log = *platform_.log;
    fit_.set_surface({options.width, options.height});
    platform_.screen = fit_.screen();
    platform_.random.seed_with(clock_.start_count());
    const std::string language =
        options.language.empty() ? eng::desktop_system_language() : device_language(options.language, log);
    auto device = std::make_unique<eng::DesktopDevice>(options.platform, language, [this] {
        shake_.start();
        rumble_.pulse(kRumbleMilliseconds);
    });
    device_ = device.get();
    platform_.device = std::move(device);
    const eng::PrefsPath prefs =
        options.prefs_file.empty() ? eng::default_prefs_path() : eng::PrefsPath{options.prefs_file, {}};
    if (prefs.path.empty()) {
        log.warn("settings: no folder for the settings file (" + prefs.problem +
                 "); settings are kept in memory for this session and will not be saved");
        platform_.prefs = std::make_unique<eng::MemoryPrefs>();
    } else {
        platform_.prefs = std::make_unique<eng::SqlitePrefs>(prefs.path, log);
    }
    auto mixer = std::make_unique<eng::SdlMixer>(log);
    mixer_ = mixer.get();
    platform_.mixer = std::move(mixer);
    auto ads = std::make_unique<eng::SimAdService>(kAdLatencySeconds, false, [](const std::string&) {});
    ads_ = ads.get();
    platform_.ads = std::move(ads);
    played_ = std::make_unique<PlayedWorld>(platform_, *ads_, eng::kDefaultFontPath, game,
                                            draw_threads_for(platform_.screen, most_draw_threads_));
}

int DesktopApp::run(const std::string& scene) {
    window_ = std::make_unique<Window>("Pounce", options_.width, options_.height, 0, options_.renderer != "cpu");
    presenter_ = std::make_unique<FramePresenter>(*window_, *played_, *platform_.log, options_.renderer == "gpu");
    follow_window();
    played_->world->load_scene(scene);
    for (std::uint64_t n = 0; options_.frames == 0 || n < options_.frames; ++n) {
        if (!pump_events() || quit_signalled() || !wait_until_in_sight()) break;
        follow_window();
        input_.sample(platform_.input);
        fit_.map(platform_.input);
        played_->overlay->filter(platform_.input, platform_.screen);
        const float step = clock_.tick();
        platform_.clock.frame = n;
        platform_.clock.advance(step, clock_.elapsed());
        ads_->advance(step);
        played_->world->frame();
        if (device_->quit_requested()) break;
        shake_.advance(step);
        present();
        clock_.wait_for_next_frame(device_->target_frame_rate());
    }
    // However the loop ended (the window closed, a signal, the frames run out, the game quit).
    if (leaving_) leaving_(*played_->world);
    return 0;
}

bool DesktopApp::pump_events() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        // The window system may have lost what the window showed.
        if (e.type == SDL_WINDOWEVENT && e.window.event != SDL_WINDOWEVENT_MOVED) exposed_ = true;
        if (e.type == SDL_WINDOWEVENT) {
            const Uint8 what = e.window.event;
            if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) out_of_sight_ = true;
            if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_MAXIMIZED)
                out_of_sight_ = false;
        }
        rumble_.handle(e);
        input_.handle(e);
    }
    return open;
}

// A minimized or hidden window plays no frames, as a hidden page does: the play's time and the catch
// log's minutes stand still, the sound is held, and the first frame after measures from the moment
// it shows again.
bool DesktopApp::wait_until_in_sight() {
    if (!out_of_sight_) return true;
    mixer_->hold(true);
    while (out_of_sight_) {
        SDL_WaitEventTimeout(nullptr, kOutOfSightPollMilliseconds);
        if (!pump_events() || quit_signalled()) return false;
    }
    mixer_->hold(false);
    clock_.restart();
    return true;
}

// The game follows the window's drawing area, whatever size the owner gives it.
void DesktopApp::follow_window() {
    const eng::Screen pixels = window_->pixel_size();
    if (pixels.width < 1 || pixels.height < 1) return;
    const eng::Screen units = window_->window_size();
    fit_.set_surface(pixels);
    platform_.screen = fit_.screen();
    input_.set_sizes(units.width, units.height, pixels.width, pixels.height);
    const int threads = draw_threads_for(platform_.screen, most_draw_threads_);
    if (threads == played_->draw_threads()) return;
    played_->draw_on(threads);
    presenter_->forget();
}

void DesktopApp::present() {
    ShakeOffset at = shake_.offset(std::min(platform_.screen.width, platform_.screen.height));
    at.x += fit_.area().x;
    presenter_->present(played_->overlay->layers(platform_.screen), at, exposed_);
    exposed_ = false;
}

}  // namespace

int run_desktop_app(const std::vector<std::string>& args, const FrontEndGame& game) {
    std::string error;
    const auto options = parse_desktop_options(args, error);
    if (!options) {
        std::cerr << "pounce: " << error << "\n" << kDesktopUsage;
        return 2;
    }
    catch_quit_signals();
    // On a phone a finger is a touch, not a mouse: SDL must not turn fingers into clicks as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, touch_platform(options->platform) ? "0" : "1");
    // SDL's software renderer draws into the window's surface; putting that surface through a 3D
    // renderer as well copies every frame once more and loads a GL stack (in software where there
    // is no graphics card). The environment still has the last word.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SdlSession sdl;
    if (!sdl.ok) {
        std::cerr << "pounce: cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    try {
        DesktopApp app(*options, game);
        const std::string scene = options->scene.empty() ? game.start_scene : options->scene;
        if (!app.has_scene(scene)) {
            std::cerr << "pounce: no scene named " << scene << "; the scenes are:";
            for (const std::string& name : app.scene_names()) std::cerr << " " << name;
            std::cerr << "\n";
            return 2;
        }
        return app.run(scene);
    } catch (const std::bad_alloc& e) {
        std::cerr << "pounce: not enough memory for a " << options->width << "x" << options->height << " window ("
                  << e.what() << ")\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "pounce: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace pounce
