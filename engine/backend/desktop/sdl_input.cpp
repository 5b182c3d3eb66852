/*
 * Collects SDL events between frames and hands them over in sample(). handle() converts positions
 * to screen pixels and then follows one of two paths fixed at construction: the mouse path keeps a
 * position and two button flags, the touch path keeps a slot for each touch. set_sizes() must
 * follow the window, because conversion uses the sizes known when the event arrives.
 */
#include "engine/backend/desktop/sdl_input.h"

#include <algorithm>
#include <utility>

namespace eng {

SdlInput::SdlInput(bool touch_path) : touch_path_(touch_path) {}

// Sizes are at least 1, so from_window() never divides by zero.
void SdlInput::set_sizes(int window_width, int window_height, int screen_width, int screen_height) {
    window_w_ = std::max(1, window_width);
    window_h_ = std::max(1, window_height);
    screen_w_ = std::max(1, screen_width);
    screen_h_ = std::max(1, screen_height);
}

// The centre of the window unit under the pointer, flipped so y grows upwards.
Vec2 SdlInput::from_window(float x, float y) const {
    // With a 400x800 window on an 800x1600 screen, window unit (10, 20) becomes x = 10.5 * 2 = 21
    // and y = 1600 - 20.5 * 2 = 1559.
    const float sx = static_cast<float>(screen_w_) / static_cast<float>(window_w_);
    const float sy = static_cast<float>(screen_h_) / static_cast<float>(window_h_);
    return {(x + 0.5f) * sx, static_cast<float>(screen_h_) - (y + 0.5f) * sy};
}

Vec2 SdlInput::from_normalized(float x, float y) const {
    return {x * static_cast<float>(screen_w_), (1.0f - y) * static_cast<float>(screen_h_)};
}

void SdlInput::press(std::int64_t id, Vec2 at) {
    // A second press of an id still down is dropped. A lifted slot does not block it, so two quick
    // taps between samples give two touches.
    if (std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.id == id && !s.lifted; })) return;
    // Lifted slots hold their index until sample() removes them: with 0 and 2 taken, the new touch
    // gets 1.
    int index = 0;
    while (std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.index == index; })) ++index;
    slots_.push_back({id, index, at, false});
}

void SdlInput::move(std::int64_t id, Vec2 at) {
    for (Slot& s : slots_)
        if (s.id == id && !s.lifted) s.position = at;
}

// The slot is only marked, since erasing it here would lose a tap that began and ended between two
// samples.
void SdlInput::lift(std::int64_t id) {
    for (Slot& s : slots_)
        if (s.id == id) s.lifted = true;
}

void SdlInput::mouse_button(const SDL_MouseButtonEvent& b, bool down) {
    if (b.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = from_window(static_cast<float>(b.x), static_cast<float>(b.y));
    if (touch_path_) {
        if (down)
            press(kMouseId, at);
        else
            lift(kMouseId);
        return;
    }
    mouse_position_ = at;
    mouse_held_ = down;
    // Releasing the button does not clear this flag; only sample() does.
    if (down) mouse_pressed_ = true;
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (touch_path_ && e.button.which == SDL_TOUCH_MOUSEID) return;
            mouse_button(e.button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION: {
            if (touch_path_ && e.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vec2 at = from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            if (touch_path_)
                move(kMouseId, at);
            else
                mouse_position_ = at;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!touch_path_) return;
            const Vec2 at = from_normalized(e.tfinger.x, e.tfinger.y);
            const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                press(id, at);
            else if (e.type == SDL_FINGERMOTION)
                move(id, at);
            else
                lift(id);
            break;
        }
        case SDL_KEYDOWN: {
            // A held key makes SDL send repeats; only the first press counts.
            if (e.key.repeat) return;
            const SDL_Scancode code = e.key.keysym.scancode;
            if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) keys_.push_back(Key::back);
            if (code == SDL_SCANCODE_R) keys_.push_back(Key::r);
            break;
        }
        default: break;
    }
}

void SdlInput::sample(Input& in) {
    in.begin_frame();
    in.keys_down = std::exchange(keys_, {});
    in.touches.clear();
    if (touch_path_) {
        // Slots stand in order of pressing, which differs from index order once a freed index is
        // reused.
        std::sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.index < b.index; });
        for (const Slot& s : slots_) in.touches.push_back({s.index, s.position});
        // Erased after listing, so a lifted touch is reported one last time, at its final
        // position.
        std::erase_if(slots_, [](const Slot& s) { return s.lifted; });
        in.mouse_held = false;
        return;
    }
    in.mouse_down = std::exchange(mouse_pressed_, false);
    // A click that was over before the sample still reads as held for this one frame.
    in.mouse_held = mouse_held_ || in.mouse_down;
    in.mouse_position = mouse_position_;
}

}  // namespace eng
