#pragma once
// The input of one frame, sampled by the backend before the frame runs.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class Key { back, r };

struct Touch {
    int finger = 0;
    Vec2 position{0.0f};
};

struct Input {
    std::vector<Touch> touches;
    bool mouse_down = false;
    bool mouse_held = false;
    Vec2 mouse_position{0.0f};
    std::vector<Key> keys_down;

    bool key_down(Key k) const {
        for (Key d : keys_down)
            if (d == k) return true;
        return false;
    }
    void begin_frame() {
        mouse_down = false;
        keys_down.clear();
    }
};

}  // namespace eng
