/*
 * Moves a chase object along its route, one step per frame, in the coroutine IEnum_operate_move. A
 * frame decides whether to wait for a neighbour, asks the optional prey motion for a pace, steps
 * along the facing, turns toward current_target and tests for arrival. The planner on the same
 * node supplies the targets and is asked for new ones when the end is reached or the creature
 * circles. leave_by redirects the running loop to an exit, where the node is destroyed.
 */
#include "game/chase/One_obj_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/require.h"
#include "engine/core/world.h"
#include "engine/device/log.h"
#include "engine/time/clock.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/field_entries.h"
#include "game/core/Statics.h"

namespace {

constexpr const char* kNoPlanner = "a chase object has no One_obj_manager";

// The rotation whose forward axis is `forward`, with its up axis as close to world up as it can be.
eng::Quat look_rotation(eng::Vec3 forward, eng::Quat fallback) {
    const eng::Vec3 f = glm::normalize(forward);
    eng::Vec3 right = glm::cross(eng::Vec3(0, 1, 0), f);
    // A vertical forward is parallel to world up and leaves no right axis to normalise, so the
    // caller's rotation is kept. The forward passed in must not be zero.
    if (glm::length(right) < 1e-6f) return fallback;
    right = glm::normalize(right);
    const eng::Vec3 up = glm::cross(f, right);
    return glm::quat_cast(glm::mat3(right, up, f));
}

}  // namespace

void One_obj_movement::start() { ugm.emplace(world()); }

float One_obj_movement::speed_weight_for(std::int32_t anim_speed) {
    switch (anim_speed) {
        case 1: return 0.5f;
        case 2: return 0.75f;
        case 3: return 1.0f;
        case 4: return 1.5f;
        case 5: return 2.0f;
        default: return 1.0f;
    }
}

eng::Node* One_obj_movement::get_current_target() {
    auto* planner = node().get<One_obj_manager>();
    if (!planner) return nullptr;
    switch (movement_status) {
        case MOVEMENT_STATUS::GOINT_TO_END: return planner->target_end_pos.get();
        case MOVEMENT_STATUS::GOING_TO_CENTER: return planner->target_center_pos.get();
        default: return nullptr;
    }
}

// The running routine sees this status on its next pass and ends; nothing here starts it again.
void One_obj_movement::set_to_ready() { movement_status = MOVEMENT_STATUS::NOTHING; }

void One_obj_movement::leave_by(eng::Node& exit) {
    is_leaving = true;
    // The wait check is skipped while leaving, so a wait still set here would never be cleared and
    // the creature would stand still for good.
    is_having_to_wait = false;
    session_pace = kLeavingPace;
    movement_status = MOVEMENT_STATUS::GOINT_TO_END;
    current_target = &exit;
}

// Turns by at most the rate times the frame time: a target 1.57 radians off with 0.1 allowed gives
// a turn of 0.1, and 0.1 is returned for the caller's sum. current_target must be set.
float One_obj_movement::rotate_to_target_in_aFrame(float deltaTime) {
    eng::Node& n = node();
    const eng::Vec3 d = current_target->position() - n.position();
    if (glm::length(d) < 1e-6f) return 0.0f;
    const eng::Vec3 to = glm::normalize(d);
    const eng::Vec3 from = n.forward();
    const float max_turn = Statics::object_rotation_factor * deltaTime;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float angle = std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f));
    eng::Vec3 dir = to;
    if (angle > max_turn) {
        eng::Vec3 axis = glm::cross(from, to);
        // With the target straight behind, the cross product vanishes and gives no axis, so the
        // creature turns about its own up axis.
        if (glm::length(axis) < 1e-6f) axis = n.up();
        dir = glm::angleAxis(max_turn, glm::normalize(axis)) * from;
    }
    n.set_rotation(look_rotation(dir, n.rotation()));
    return std::min(angle, max_turn);
}

float One_obj_movement::prey_pace(float dt) {
    if (!prey || is_leaving) return 1.0f;
    const float pace = prey->step(dt);
    if (prey->phase() != prey_shown_) {
        prey_shown_ = prey->phase();
        world().log().log(std::string("prey ") + Prey_motion::phase_name(prey_shown_) + " " +
                          eng::format_number(std::round(prey->phase_seconds() * 100.0f) / 100.0f));
    }
    if (eng::Node* root = node().child("root")) {
        // Only the change is added, so the body keeps whatever local position it had of its own: a
        // lift going from 1.0 to 1.5 moves it by 0.5.
        const float rise = prey->lift() - prey_lift_shown_;
        if (std::abs(rise) > 0.0f) {
            if (prey_lift_shown_ <= 0.0f) world().log().log("prey rise");
            root->set_local_position(root->local_position() + eng::Vec3(0.0f, rise, 0.0f));
            prey_lift_shown_ = prey->lift();
        }
    }
    return pace;
}

// A neighbour in range holds this creature back when its move_priority is lower or equal; one with
// a higher number does not. The node must have a planner, which the routine has already required
// by the time it calls this.
bool One_obj_movement::check_is_having_to_wait() {
    const auto* me = node().get<One_obj_manager>();
    const std::int32_t p = me->move_priority;
    const float range = Statics::is_mobile ? 1.5f : 3.0f;
    const eng::Vec3 here = node().position();
    // The distance first: it needs no look at the other creature, and most are too far.
    return field_entries(world()).any_near(world(), here, range, [&](eng::Node& other, eng::Vec3 there) {
        if (&other == &node()) return false;
        // At a range of 3 the squared limit is 9.09, so anything beyond about 3.015 is dropped
        // early and the exact length decides the rest.
        const eng::Vec3 d = there - here;
        // A squared test with a margin rejects the farther ones without a root.
        if (glm::dot(d, d) > range * range * 1.01f || !(glm::length(d) < range)) return false;
        const auto* planner = other.get<One_obj_manager>();
        return planner && planner->move_priority <= p;
    });
}

eng::Routine One_obj_movement::IEnum_operate_move() {
    eng::Ref<One_obj_movement> self(this);
    co_await eng::next_frame();
    if (!self) co_return;
    movement_status = MOVEMENT_STATUS::GOING_TO_CENTER;
    current_target = get_current_target();
    float delta_times = 0.0f;
    float turned = 0.0f;  // since the last point was reached
    // Read once, so a later change of anim_speed does not affect a creature already moving.
    const float speed_weight = speed_weight_for(Statics::anim_speed);
    co_await eng::next_frame();
    while (self) {
        if (movement_status == MOVEMENT_STATUS::NOTHING) {
            set_to_ready();
            co_return;
        }
        const float dt = world().clock().delta;
        delta_times += dt;
        auto& planner = eng::require<One_obj_manager>(node(), kNoPlanner);
        const bool moving = !planner.is_pausing;
        if (moving && delta_times > kWaitCheckDelay && !is_ignoreStoping_at_duplication && !is_leaving)
            is_having_to_wait = check_is_having_to_wait();
        // A paused creature does not advance its prey motion, so the phase resumes where it
        // stopped. A pace of 0, in a pause or freeze, skips the step, the turn and the arrival
        // test below.
        const float pace = moving ? prey_pace(dt) : 1.0f;
        if (moving && !is_having_to_wait && pace > 0.0f) {
            eng::Node& n = node();
            const bool running_off = prey && !is_leaving && prey->fleeing();
            // The new heading is set before the step, so the creature already moves away from the
            // paw in this frame.
            if (running_off)
                if (const auto away = prey->take_swerve()) n.set_rotation(look_rotation(*away, n.rotation()));
            const float m = (Statics::is_mobile ? 0.5f : 1.0f) * session_pace * pace;
            n.set_position(n.position() + m * (dt * n.forward() * Statics::object_speed_factor * speed_weight));
            // A run from a paw holds its heading; the turn back to the route comes after it.
            if (!running_off) turned += rotate_to_target_in_aFrame(dt);
            // Without a radius, a step could jump over the point and never land on it.
            if (glm::distance(n.position(), current_target->position()) < kArrivalRadius) {
                if (is_leaving) {
                    world().destroy(n);
                    co_return;
                }
                turned = 0.0f;
                if (movement_status == MOVEMENT_STATUS::GOINT_TO_END) {
                    // Must come before the target is read, as it replaces the planner's centre and
                    // end points.
                    planner.refresh_point();
                    movement_status = MOVEMENT_STATUS::GOING_TO_CENTER;
                    current_target = planner.target_center_pos;
                } else if (movement_status == MOVEMENT_STATUS::GOING_TO_CENTER) {
                    movement_status = MOVEMENT_STATUS::GOINT_TO_END;
                    current_target = planner.target_end_pos;
                }
                // The helper is normally made in start; this covers an arrival before that has
                // run.
                if (!ugm) ugm.emplace(world());
                ugm->set_local_y(n, kArrivalHeight);
            } else if (turned > kFullTurn && !is_leaving) {
                // Too fast to turn onto a point inside its turning circle: a fresh route.
                turned = 0.0f;
                planner.refresh_point();
                movement_status = MOVEMENT_STATUS::GOING_TO_CENTER;
                current_target = planner.target_center_pos;
            }
        }
        co_await eng::next_frame();
    }
}
