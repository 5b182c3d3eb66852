#pragma once
// SDL events to the engine's input of a frame. Events arrive between frames; sample() hands the
// frame everything since the last sample, so a press and release inside one frame still counts.
//
// The mouse path: the left button is input.mouse_down / mouse_held, finger events are left to
// SDL (which turns them into mouse events). The touch path (phones): the held left button is one
// touch, each finger on a touch screen another; SDL's mouse events made from fingers are ignored.
// Touches carry the lowest index free when they went down and are listed in index order.
// Positions are screen pixels, origin bottom left.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/input.h"

namespace eng {

class SdlInput {
public:
    explicit SdlInput(bool touch_path);

    // Window size in SDL's window units, and the screen (render output) in pixels.
    void set_sizes(int window_width, int window_height, int screen_width, int screen_height);
    void handle(const SDL_Event& e);
    void sample(Input& in);

private:
    struct Slot {
        std::int64_t id = 0;  // SDL finger id, or kMouseId for the held button
        int index = 0;
        Vec2 position{0.0f};
        bool lifted = false;
    };
    static constexpr std::int64_t kMouseId = -1;

    Vec2 from_window(float x, float y) const;
    Vec2 from_normalized(float x, float y) const;
    void press(std::int64_t id, Vec2 at);
    void move(std::int64_t id, Vec2 at);
    void lift(std::int64_t id);
    void mouse_button(const SDL_MouseButtonEvent& b, bool down);

    bool touch_path_;
    int window_w_ = 1, window_h_ = 1, screen_w_ = 1, screen_h_ = 1;
    std::vector<Slot> slots_;
    bool mouse_pressed_ = false;  // went down since the last sample
    bool mouse_held_ = false;
    Vec2 mouse_position_{0.0f};
    std::vector<Key> keys_;
};

}  // namespace eng
