/*
 * Turns each shortcut into one call on the tweener of the node's world. The shortcuts differ in
 * the property they drive and in how they confine the change to one axis: the single-axis ones go
 * through start_axis, which passes an axis mask, except for the local rotation pair, which reads
 * the current angles and sends a whole vector. All of them end in start, which needs the node to
 * be in a world.
 */
#include "game/core/Tween_shortcuts.h"

#include "engine/core/tweener.h"
#include "engine/core/world.h"

namespace {

using eng::TweenProperty;
namespace axes = eng::axes;

// The default mask covers all axes, so callers with a whole vector leave it out. The world check
// has to come first, because the tweener is reached through that pointer.
void start(eng::Node& obj, TweenProperty property, eng::Vec3 to, float time, TweenEase type,
           unsigned mask = axes::all) {
    // A node outside every world has no tweens to join.
    if (!obj.world()) eng::throw_missing("a tween was started on a node outside any world");
    obj.world()->tweens().start(obj, property, to, time, to_ease(type), mask);
}

// Copies `to` into all three components and lets the mask pick the one that counts: Move_y to 5
// passes (5, 5, 5) with axes::y. Without the mask the other two axes would head for 5 as well.
void start_axis(eng::Node& obj, TweenProperty property, unsigned axis, float to, float time, TweenEase type) {
    start(obj, property, eng::Vec3(to), time, type, axis);
}

}  // namespace

void Tween_shortcuts::Scale(eng::Node& obj, eng::Vec3 to, float time, TweenEase type) {
    start(obj, TweenProperty::local_scale, to, time, type);
}

void Tween_shortcuts::Rotate(eng::Node& obj, eng::Vec3 to, float time, TweenEase type) {
    start(obj, TweenProperty::euler, to, time, type);
}

void Tween_shortcuts::Rotate_x(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::euler, axes::x, to, time, type);
}

void Tween_shortcuts::Rotate_y(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::euler, axes::y, to, time, type);
}

void Tween_shortcuts::Rotate_z(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::euler, axes::z, to, time, type);
}

// Passes no mask, so the other two angles are targets too, fixed at the values read here: from
// (10, 20, 30), a `to` of 90 gives (90, 20, 30). The comparison is exact, so 89.999 against 90
// still starts a tween. Equal angles return before start, and so before its world check.
bool Tween_shortcuts::Rotate_local_x(eng::Node& obj, float to, float time, TweenEase type) {
    const eng::Vec3 e = obj.local_euler();
    if (e.x == to) return false;
    start(obj, TweenProperty::local_euler, {to, e.y, e.z}, time, type);
    return true;
}

// Works as Rotate_local_x does, with y replaced: from (10, 20, 30), a `to` of 90 gives (10, 90,
// 30).
bool Tween_shortcuts::Rotate_local_y(eng::Node& obj, float to, float time, TweenEase type) {
    const eng::Vec3 e = obj.local_euler();
    if (e.y == to) return false;
    start(obj, TweenProperty::local_euler, {e.x, to, e.z}, time, type);
    return true;
}

void Tween_shortcuts::Move_x(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::position, axes::x, to, time, type);
}

void Tween_shortcuts::Move_y(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::position, axes::y, to, time, type);
}

void Tween_shortcuts::Move_z(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::position, axes::z, to, time, type);
}

void Tween_shortcuts::Move_local_x(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::local_position, axes::x, to, time, type);
}

void Tween_shortcuts::Move_local_y(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::local_position, axes::y, to, time, type);
}

void Tween_shortcuts::Move_local_z(eng::Node& obj, float to, float time, TweenEase type) {
    start_axis(obj, TweenProperty::local_position, axes::z, to, time, type);
}

void Tween_shortcuts::Move_local_pos(eng::Node& obj, float x, float y, float z, float time, TweenEase type) {
    Move_local_pos(obj, eng::Vec3(x, y, z), time, type);
}

void Tween_shortcuts::Move_local_pos(eng::Node& obj, eng::Vec3 target, float time, TweenEase type) {
    start(obj, TweenProperty::local_position, target, time, type);
}

void Tween_shortcuts::Move_pos(eng::Node& obj, eng::Vec3 target, float time, TweenEase type) {
    start(obj, TweenProperty::position, target, time, type);
}

void Tween_shortcuts::Move_pos(eng::Node& obj, float x, float y, float z, float time, TweenEase type) {
    Move_pos(obj, eng::Vec3(x, y, z), time, type);
}
