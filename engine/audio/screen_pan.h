#pragma once
// Sound placed where its picture is: the audio source on the same node is panned left-right by
// where the node shows on screen, so a listener can tell where it is by ear, and told how far it
// is from the main camera (where the listener is), so a mixer can keep the nearest.
#include "engine/core/node.h"

namespace eng {

// -1 at the screen's left edge, 1 at its right, 0 in the middle.
float screen_pan(float x, int screen_width);

class ScreenPan : public Behaviour<ScreenPan> {
public:
    static constexpr std::string_view kType = "ScreenPan";
    void update() override;
};

}  // namespace eng
