// The game in a browser page. The page owns the loop: one game frame per animation frame, with
// the real time between them. Before the first frame the start's steps run back to back, each as a
// task of its own, so the browser paints and answers between them. It talks to the page through a
// few exported calls (back, hidden).
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "apps/pounce/shipped_game.h"
#include "apps/pounce/web/web_app.h"
#include "content/content.h"

namespace {

std::unique_ptr<pounce::WebApp> app;
// The time the game's frames take, for the page's frame-time figure.
double frame_ms_total = 0.0;
std::uint64_t frames_timed = 0;
bool started = false;

// The bodies are JavaScript, which clang-format would break apart.
// clang-format off
// The page learns when the first frame is up (its time-to-first-frame figure; it puts its start
// screen away).
EM_JS(void, js_first_frame, (), {
    globalThis.pounceFirstFrameAt = performance.now();
    if (globalThis.pounceFirstFrame) globalThis.pounceFirstFrame();
});
// clang-format on

void stop() {
    emscripten_cancel_main_loop();
    app.reset();
}

void frame() {
    if (!app) return;
    if (!started) {
        try {
            started = app->start_step();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "pounce: %s\n", e.what());
            stop();
            return;
        }
        if (started) {
            js_first_frame();
            emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        }
        return;
    }
    const double began = emscripten_get_now();
    const bool going = app->frame();
    frame_ms_total += emscripten_get_now() - began;
    ++frames_timed;
    if (!going) stop();
}

}  // namespace

extern "C" {

// The browser's back gesture or button: the phone's back key.
EMSCRIPTEN_KEEPALIVE void pounce_back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
}

// The page is hidden or being closed: a phone's owner switches away or closes the tab, and the page
// may never come back.
EMSCRIPTEN_KEEPALIVE void pounce_hidden() {
    if (app) app->hidden();
}

// For the page's tests (with ?trace): where the nodes of a name or tag are on the screen.
EMSCRIPTEN_KEEPALIVE void pounce_where(const char* name) {
    if (app) app->where(name);
}

// The share of the frame's pixels the two renderers draw within `levels` of each other (-1 without WebGL).
EMSCRIPTEN_KEEPALIVE double pounce_renderers_agree(int levels) { return app ? app->renderers_agree(levels) : -1.0; }

// The mean time of a game frame, in milliseconds, since the last call; starts a new count.
EMSCRIPTEN_KEEPALIVE double pounce_frame_ms() {
    const double mean = frames_timed > 0 ? frame_ms_total / static_cast<double>(frames_timed) : 0.0;
    frame_ms_total = 0.0;
    frames_timed = 0;
    return mean;
}

}  // extern "C"

int main(int argc, char** argv) {
    pounce::WebOptions options;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--trace") options.trace = true;
    // Fingers are touches on a phone; SDL must not turn them into mouse clicks as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pounce: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    try {
        app = std::make_unique<pounce::WebApp>(
            options, pounce::FrontEndGame{pounce::setup_game, content::start_scene(), pounce::game_textures,
                                          pounce::game_text, pounce::game_leaving});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pounce: %s\n", e.what());
        return 1;
    }
    emscripten_set_main_loop(frame, 0, false);
    // The start's steps one after the other, not one an animation frame.
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}
