#pragma once
// Turns the frame's taps, clicks and bound keys into button clicks. A tap goes to the topmost
// active button under it in the UI; when no UI button is there, to a button on the nearest
// collider that a ray from the main camera meets.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class ButtonMessage;
class World;

class ClickRouter {
public:
    // Reads the world's input for this frame and forwards what it finds.
    void route(World& world);

    // The button a tap at this pixel would reach, or null.
    static ButtonMessage* button_at(World& world, Vec2 pixel);
    // The UI button that takes a tap at this pixel before the scene behind the UI can, or null.
    static ButtonMessage* ui_button_at(World& world, Vec2 pixel);

private:
    std::vector<int> held_fingers_;
};

}  // namespace eng
