/*
 * Plans the route a chase object follows and runs its removal. initialize stores the point groups,
 * measures the scene's standard distance, draws start, centre and end points, and then starts the
 * movement routine, which reads those targets. Each time an end point is reached or the creature
 * circles, the movement calls refresh_point for a new centre and end.
 */
#include "game/chase/One_obj_manager.h"

#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/shaker.h"
#include "engine/core/world.h"
#include "game/chase/One_obj_movement.h"
#include "game/core/Tween_shortcuts.h"

// The upper bound is exclusive, as get_one_pos also relies on when it indexes the children, so the
// result is 0 to 3 and casts to a DIRECTION.
int One_obj_manager::draw_direction() { return world().platform().random.range(0, 4); }

void One_obj_manager::initialize(eng::Node& _up_points, eng::Node& _down_points, eng::Node& _left_points,
                                 eng::Node& _right_points, eng::Node& _center_points) {
    up_points = &_up_points;
    down_points = &_down_points;
    left_points = &_left_points;
    right_points = &_right_points;
    center_points = &_center_points;
    eng::Node* left = world().find("startPoint(leftstd)");
    eng::Node* right = world().find("startPoint(rightstd)");
    if (!left || !right) eng::throw_missing("the play scene has no startPoint(leftstd) and startPoint(rightstd)");
    standard_dist = glm::distance(left->position(), right->position());

    int draws = 0;
    do {
        target_start_pos = &get_start_pos();
        node().set_position(target_start_pos->position());
        target_center_pos = &get_one_pos(*center_points);
        // Must follow get_start_pos, which sets the borned_direction that the end's edge has to
        // differ from.
        target_end_pos = &get_end_pos();
    } while (!is_far_enough(standard_dist, 1.18f) && ++draws < kMaxRouteDraws);
    if (draws == kMaxRouteDraws)
        world().log().warn("the point layout offers no route long enough; taking the last draw");

    auto& movement = eng::require<One_obj_movement>(node(), "a chase object has no One_obj_movement");
    start_routine(movement.IEnum_operate_move());
}

eng::Node& One_obj_manager::get_start_pos() {
    borned_direction = static_cast<DIRECTION>(draw_direction());
    return get_one_pos(borned_direction);
}

eng::Node& One_obj_manager::get_end_pos() {
    int d = draw_direction();
    while (static_cast<DIRECTION>(d) == borned_direction) d = draw_direction();
    return get_one_pos(static_cast<DIRECTION>(d));
}

eng::Node& One_obj_manager::get_one_pos(DIRECTION direction) {
    switch (direction) {
        case DIRECTION::UP: return get_one_pos(*up_points);
        case DIRECTION::DOWN: return get_one_pos(*down_points);
        case DIRECTION::LEFT: return get_one_pos(*left_points);
        default: return get_one_pos(*right_points);
    }
}

eng::Node& One_obj_manager::get_one_pos(eng::Node& points) {
    const std::vector<eng::Node*> kids = points.live_children();
    if (kids.empty()) eng::throw_missing("a point group has no points");
    return *kids[static_cast<std::size_t>(world().platform().random.range(0, static_cast<int>(kids.size())))];
}

bool One_obj_manager::is_far_enough(float dist, float weight) const {
    const eng::Vec3 c = target_center_pos->position();
    const float route = glm::distance(target_start_pos->position(), c) + glm::distance(target_end_pos->position(), c);
    return route > dist * weight;
}

// Keeps the start point and borned_direction, so the length is still measured from the original
// start and the end never lies on that edge. The bar is lower than at first: 8.8 for a standard
// distance of 10.
void One_obj_manager::refresh_point() {
    int draws = 0;
    do {
        target_center_pos = &get_one_pos(*center_points);
        target_end_pos = &get_end_pos();
    } while (!is_far_enough(standard_dist, 0.88f) && ++draws < kMaxRouteDraws);
    if (draws == kMaxRouteDraws)
        world().log().warn("the point layout offers no route long enough; taking the last draw");
}

// Each wait may outlive the object, so self is tested before the node is touched again. With an
// offset of 0.3 the node is destroyed about one second after the start: 0.3 + 0.5 + 0.2.
eng::Routine One_obj_manager::IEnum_go_down(float offset) {
    eng::Ref<One_obj_manager> self(this);
    co_await eng::wait_seconds(offset);
    if (!self) co_return;
    world().shakes().stop_all(node());
    Tween_shortcuts::Scale(node(), eng::Vec3(0.0f), 0.5f, TweenEase::linear);
    co_await eng::wait_seconds(0.5);
    if (!self) co_return;
    Tween_shortcuts::Move_local_y(node(), 0.0f, 0.1f, TweenEase::linear);
    co_await eng::wait_seconds(0.2);
    if (!self) co_return;
    world().destroy(node());
}
