#pragma once
// Drives a chase object every frame: forward along its facing, turning toward the current
// target at a bounded rate, centre point then end point, giving way to older objects nearby.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "game/chase/Prey_motion.h"
#include "game/core/SceneObj_manager.h"

enum class MOVEMENT_STATUS : std::int32_t { NOTHING = 0, GOING_TO_CENTER = 1, GOINT_TO_END = 2 };

class One_obj_movement : public eng::Behaviour<One_obj_movement> {
public:
    static constexpr std::string_view kType = "One_obj_movement";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"current_target", &One_obj_movement::current_target}};
    }

    MOVEMENT_STATUS movement_status = MOVEMENT_STATUS::NOTHING;
    bool is_ignoreStoping_at_duplication = false;
    eng::Ref<eng::Node> current_target;
    bool is_having_to_wait = false;
    // Below 1 when the session is running out: the cat gets to finish the hunt.
    float session_pace = 1.0f;
    // Set when the session is over: the creature hurries to its exit and is gone there.
    bool is_leaving = false;
    std::optional<SceneObj_manager> ugm;
    // Set by the spawner when the owner chose prey-like motion: the pace and the runs from a paw.
    std::optional<Prey_motion> prey;

    static constexpr float kArrivalRadius = 2.0f;
    static constexpr float kArrivalHeight = 9.8f;
    static constexpr float kWaitCheckDelay = 0.2f;
    // A creature that has turned this far without reaching its point circles it for ever.
    static constexpr float kFullTurn = 6.2831853f;
    static constexpr float kLeavingPace = 1.5f;

    void start() override;
    // Started by the route planner as one of its routines.
    eng::Routine IEnum_operate_move();
    void set_to_ready();
    void leave_by(eng::Node& exit);
    eng::Node* get_current_target();
    // Returns the angle turned, in radians.
    float rotate_to_target_in_aFrame(float deltaTime);
    bool check_is_having_to_wait();

    static float speed_weight_for(std::int32_t anim_speed);

private:
    // 1 without prey-like motion; writes a log line as the creature changes its way of moving.
    float prey_pace(float dt);

    Prey_motion::Phase prey_shown_ = Prey_motion::Phase::walk;
    float prey_lift_shown_ = 0.0f;
};
