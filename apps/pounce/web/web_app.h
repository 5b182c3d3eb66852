#pragma once
// The game as a page plays it: a canvas filling the viewport, one pixel a device pixel, touches
// on the phone's touch path, sound through Web Audio, settings in the browser's storage. With
// --trace, the simulator's trace lines ("FRAME KIND TEXT") go to the console for the page's tests.
#include <memory>
#include <string>

#include "apps/pounce/front_end_game.h"

namespace pounce {

struct WebOptions {
    bool trace = false;
};

class WebApp {
public:
    // The quick part of the start; start_step() does the rest.
    WebApp(const WebOptions& options, const FrontEndGame& game);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // One step of the start: the sound, the canvas, the world, the first frame's update, its pictures a few
    // milliseconds' worth at a time, then the first frame shown. Each is short, so the browser
    // paints and answers between them (a phone's browser takes one long task for a page that
    // hangs). True once the first frame is up. Throws std::runtime_error when the canvas cannot be
    // drawn in.
    bool start_step();
    // One game frame, once started; false once the game has quit.
    bool frame();
    // The page goes out of sight (hidden, or being closed): the game keeps what it would lose. Its
    // frames stop meanwhile, and the time until the next one is no play time.
    void hidden();
    // One "out where NAME X Y" trace line for each active node of that name or tag: its centre in
    // screen pixels (origin bottom left), for the page's tests to touch.
    void where(const std::string& name);
    // The share of the frame's pixels the GPU and the software renderer draw within `levels` of
    // each other, or -1 where the page draws without WebGL.
    double renderers_agree(int levels);

private:
    // A frame's input and update; false once the game has quit.
    bool advance();
    // Draws and shows the frame.
    void show();

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pounce
