#pragma once
// Tells a resting paw or body from a pounce: a touch that stays within a small radius for more
// than two seconds stops counting until it lifts or moves beyond that radius.
#include <vector>

#include "engine/core/input.h"

class Rest_filter {
public:
    static constexpr double kRestSeconds = 2.0;
    // Of the screen's width: about the size of a paw's wobble.
    static constexpr float kRadiusOfWidth = 0.04f;

    // The touches that count this frame, in their order; `now` is real time.
    std::vector<eng::Touch> counted(const std::vector<eng::Touch>& touches, double now, float screen_width);

private:
    struct Held {
        int finger;
        eng::Vec2 anchor;
        double since;
    };
    std::vector<Held> held_;
};
