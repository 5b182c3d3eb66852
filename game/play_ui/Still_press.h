#pragma once
// Tells a deliberate hold from a paw's tap: one press at a time is watched from where it lands on
// a target, and it counts once it has stayed there, within a small radius, for a second. A press
// that slides off or lifts earlier never counts, and neither does any press that lands after it
// while it is held.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/input.h"

class Still_press {
public:
    static constexpr double kHoldSeconds = 1.0;
    // Of the screen's width: about the size of a finger's wobble.
    static constexpr float kRadiusOfWidth = 0.04f;

    // True on the one frame a press that landed on the target has been held still long enough;
    // the mouse's held button is one more finger. `now` is real time.
    bool held(const eng::Input& in, double now, float screen_width, const std::function<bool(eng::Vec2)>& on_target);
    // The press watched, or landing this frame, will not count.
    void cancel() { cancel_ = true; }
    // How far, 0 to 1, the watched press is through its second, while it can still count.
    std::optional<double> progress(double now) const;

private:
    struct Press {
        int finger;
        eng::Vec2 anchor;
        double since;
        bool done;
    };
    std::optional<Press> press_;
    std::vector<int> down_;  // the fingers held last frame
    bool cancel_ = false;
};
