#pragma once
// Shows the frame rate on a label, from a moving average of the frame time.
#include <string_view>

#include "engine/core/node.h"
#include "engine/ui/label.h"

class CheckFPS_manager : public eng::Behaviour<CheckFPS_manager> {
public:
    static constexpr std::string_view kType = "CheckFPS_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() { return std::tuple{eng::RefField{"label_fps", &CheckFPS_manager::label_fps}}; }
    eng::Ref<eng::Label> label_fps;
    // Smoothed scaled frame time; starts at 0, so the first read-outs are far too high.
    float deltaTime = 0.0f;

    void awake() override;
    void update() override;
};
