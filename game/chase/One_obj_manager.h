#pragma once
// The route planner of a chase object: a start point on one edge, a centre point and an end
// point on another edge, redrawn until the route is long enough; and the dying sequence.
#include <cstdint>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/routine.h"

enum class DIRECTION : std::int32_t { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

class One_obj_manager : public eng::Behaviour<One_obj_manager> {
public:
    static constexpr std::string_view kType = "One_obj_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"target_start_pos", &One_obj_manager::target_start_pos},
                          eng::RefField{"target_center_pos", &One_obj_manager::target_center_pos},
                          eng::RefField{"target_end_pos", &One_obj_manager::target_end_pos},
                          eng::RefField{"up_points", &One_obj_manager::up_points},
                          eng::RefField{"down_points", &One_obj_manager::down_points},
                          eng::RefField{"left_points", &One_obj_manager::left_points},
                          eng::RefField{"right_points", &One_obj_manager::right_points},
                          eng::RefField{"center_points", &One_obj_manager::center_points}};
    }

    DIRECTION borned_direction = DIRECTION::UP;
    eng::Ref<eng::Node> target_start_pos;
    eng::Ref<eng::Node> target_center_pos;
    eng::Ref<eng::Node> target_end_pos;
    std::int32_t move_priority = 0;
    bool is_pausing = false;
    eng::Ref<eng::Node> up_points;
    eng::Ref<eng::Node> down_points;
    eng::Ref<eng::Node> left_points;
    eng::Ref<eng::Node> right_points;
    eng::Ref<eng::Node> center_points;
    float standard_dist = 0.0f;

    void initialize(eng::Node& _up_points, eng::Node& _down_points, eng::Node& _left_points, eng::Node& _right_points,
                    eng::Node& _center_points);
    eng::Node& get_start_pos();
    eng::Node& get_end_pos();
    eng::Node& get_one_pos(DIRECTION direction);
    eng::Node& get_one_pos(eng::Node& points);
    bool is_far_enough(float standard_dist, float weight) const;
    void refresh_point();
    // Started as a routine of the touch handler, which thus owns it.
    eng::Routine IEnum_go_down(float offset);

    // A layout that never passes the distance test would otherwise hang the game.
    static constexpr int kMaxRouteDraws = 10000;

private:
    int draw_direction();
};
