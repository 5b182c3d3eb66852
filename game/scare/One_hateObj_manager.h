#pragma once
// One scare object: rises from its waiting point, walks to its turning point, turns, walks back,
// sinks and fades its sound out before it removes itself. A tap sends it down early.
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/routine.h"

class One_hateObj_manager : public eng::Behaviour<One_hateObj_manager> {
public:
    static constexpr std::string_view kType = "One_hateObj_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() { return std::tuple{eng::RefField{"rootObj", &One_hateObj_manager::rootObj}}; }

    float speed = 1.0f;
    eng::Vec3 ready_pos{0.0f};
    eng::Vec3 start_pos{0.0f};
    eng::Vec3 return_pos{0.0f};
    eng::Ref<eng::Node> rootObj;

    static constexpr double kReadySeconds = 0.5;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kWalkSeconds = 15.0f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kTurnDegrees = 180.0f;
    static constexpr float kFadeStep = 0.01f;

    void start() override;
    const eng::HandlerTable& handlers() const override;

    eng::Routine IEnum_approach();
    eng::Routine IEnum_onClick_thisObj(eng::Node* btnObj);

private:
    eng::Routine fade_out_and_remove();
};
