/*
 * Feeds hand-made SDL events to the mapper and checks the input a frame would see, as one line of
 * text per frame. The order matters: the window and screen sizes are set first, then a frame's
 * events are handled one by one, then one sample closes the frame. A case keeps its mapper and its
 * Input across frames, so held buttons, fingers and freed touch indices carry over, while the next
 * case starts with a new mapper.
 */
#include "engine/backend/desktop/sdl_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// SDL_Event is a union, so it is zeroed first; fields left unset here then read as zero. `mouse`
// is the device id, which tells a real mouse from the one SDL makes out of touches.
SDL_Event button(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = which;
    e.button.which = mouse;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window, measured from the top left: (0.5, 0.25) in the 100
// x 200 window becomes (50, 150) once y counts from the bottom.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// `repeat` marks the events a held key goes on sending, which must not count as new presses.
SDL_Event key(SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// What a frame's input says, in one comparable line.
std::string describe(const eng::Input& in) {
    // Cutting to five characters keeps the expected lines short: 10.500000 reads 10.50 and
    // 179.500000 reads 179.5. A position is given only while something is pressed or touching.
    std::string s = "down=" + std::to_string(in.mouse_down) + " held=" + std::to_string(in.mouse_held);
    if (!in.touches.empty() || in.mouse_down || in.mouse_held) {
        for (const eng::Touch& t : in.touches)
            s += " touch" + std::to_string(t.finger) + "(" + std::to_string(t.position.x).substr(0, 5) + "," +
                 std::to_string(t.position.y).substr(0, 5) + ")";
        // The mouse position stands in only when there are no touches.
        if (in.touches.empty())
            s += " at(" + std::to_string(in.mouse_position.x).substr(0, 5) + "," +
                 std::to_string(in.mouse_position.y).substr(0, 5) + ")";
    }
    for (eng::Key k : in.keys_down) s += k == eng::Key::back ? " back" : " r";
    return s;
}

TEST(SdlInput, EventsBecomeTheFramesInput) {
    // A window of 100 x 200 units showing a screen of 100 x 200 pixels (y up from the bottom).
    using Frames = std::vector<std::vector<SDL_Event>>;
    struct Case {
        const char* what;
        // When false the mouse drives mouse_down and mouse_held and finger events are ignored;
        // when true both fingers and the left button turn into touches.
        bool touch_path;
        Frames frames;
        std::vector<std::string> expected;  // one line per frame
    };
    // clang-format off
    const Case cases[] = {
        {"a click", false, {{button(true, 10, 20)}, {}, {button(false, 10, 20)}},
         {"down=1 held=1 at(10.50,179.5)", "down=0 held=1 at(10.50,179.5)", "down=0 held=0"}},
        {"a click inside one frame", false, {{button(true, 10, 20), button(false, 10, 20)}, {}},
         {"down=1 held=1 at(10.50,179.5)", "down=0 held=0"}},
        {"the pointer moves while held", false, {{button(true, 10, 20), motion(40, 150)}},
         {"down=1 held=1 at(40.50,49.50)"}},
        {"other buttons do nothing", false, {{button(true, 10, 20, SDL_BUTTON_RIGHT)}}, {"down=0 held=0"}},
        {"fingers are left to SDL's mouse", false, {{finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)}}, {"down=0 held=0"}},
        {"keys", false,
         {{key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_R)},
          {key(SDL_SCANCODE_AC_BACK)},
          {key(SDL_SCANCODE_ESCAPE, true), key(SDL_SCANCODE_SPACE)}},
         {"down=0 held=0 back r", "down=0 held=0 back", "down=0 held=0"}},
        {"touch: the held button is one touch", true,
         {{button(true, 10, 20)}, {motion(40, 150)}, {button(false, 40, 150)}, {}},
         {"down=0 held=0 touch0(10.50,179.5)", "down=0 held=0 touch0(40.50,49.50)", "down=0 held=0 touch0(40.50,49.50)",
          "down=0 held=0"}},
        {"touch: a tap inside one frame lasts that frame", true,
         {{finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERUP, 7, 0.5f, 0.25f)}, {}},
         {"down=0 held=0 touch0(50.00,150.0)", "down=0 held=0"}},
        {"touch: fingers in index order, a lifted index free again", true,
         {{finger(SDL_FINGERDOWN, 7, 0.1f, 0.5f), finger(SDL_FINGERDOWN, 3, 0.2f, 0.5f), button(true, 30, 100)},
          {finger(SDL_FINGERUP, 7, 0.1f, 0.5f)},
          {finger(SDL_FINGERDOWN, 9, 0.9f, 0.5f), finger(SDL_FINGERMOTION, 3, 0.3f, 0.0f)}},
         {"down=0 held=0 touch0(10.00,100.0) touch1(20.00,100.0) touch2(30.50,99.50)",
          "down=0 held=0 touch0(10.00,100.0) touch1(20.00,100.0) touch2(30.50,99.50)",
          "down=0 held=0 touch0(90.00,100.0) touch1(30.00,200.0) touch2(30.50,99.50)"}},
        {"touch: SDL's mouse made from fingers is not a second touch", true,
         {{finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), button(true, 50, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}},
         {"down=0 held=0 touch0(50.00,100.0)"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        eng::SdlInput mapper(c.touch_path);
        mapper.set_sizes(100, 200, 100, 200);
        eng::Input in;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            for (const SDL_Event& e : c.frames[f]) mapper.handle(e);
            // Sampling ends the frame: a press shows as down once, and a finger lifted in this
            // frame is still listed until the next one, when its index can be given out again.
            mapper.sample(in);
            // Mouse positions are taken at the centre of the window unit: (10, 20) gives x = 10.5
            // and y = 200 - 20.5 = 179.5. Finger positions get no such half.
            EXPECT_EQ(describe(in), c.expected[f]) << c.what << ", frame " << f;
        }
    }
}

TEST(SdlInput, WindowUnitsScaleToScreenPixels) {
    // A window drawn at twice its unit size (a high-density display).
    eng::SdlInput mapper(false);
    // Each window unit is two pixels here, so the centre of (10, 20) lands at 10.5 * 2 = 21 and
    // 200 - 20.5 * 2 = 159.
    mapper.set_sizes(50, 100, 100, 200);
    mapper.handle(button(true, 10, 20));
    eng::Input in;
    mapper.sample(in);
    EXPECT_FLOAT_EQ(in.mouse_position.x, 21.0f);
    EXPECT_FLOAT_EQ(in.mouse_position.y, 159.0f);
}

}  // namespace
