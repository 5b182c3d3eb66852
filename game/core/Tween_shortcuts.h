#pragma once
// One-call tweens of one property of a node. Each starts a tween in the node's world and
// returns at once; the start value is read when the tween first advances, and nothing already
// running on the node is cancelled.
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/core/TweenEase.h"

struct Tween_shortcuts {
    Tween_shortcuts() = delete;

    static void Scale(eng::Node& obj, eng::Vec3 to, float time, TweenEase type);

    // World rotation, as Euler angles.
    static void Rotate(eng::Node& obj, eng::Vec3 to, float time, TweenEase type);
    static void Rotate_x(eng::Node& obj, float to, float time, TweenEase type);
    static void Rotate_y(eng::Node& obj, float to, float time, TweenEase type);
    static void Rotate_z(eng::Node& obj, float to, float time, TweenEase type);
    // Local rotation to the current angles with one replaced; false, and nothing started, when
    // that angle already equals `to`.
    static bool Rotate_local_x(eng::Node& obj, float to, float time, TweenEase type);
    static bool Rotate_local_y(eng::Node& obj, float to, float time, TweenEase type);

    static void Move_x(eng::Node& obj, float to, float time, TweenEase type);
    static void Move_y(eng::Node& obj, float to, float time, TweenEase type);
    static void Move_z(eng::Node& obj, float to, float time, TweenEase type);
    static void Move_local_x(eng::Node& obj, float to, float time, TweenEase type);
    static void Move_local_y(eng::Node& obj, float to, float time, TweenEase type);
    static void Move_local_z(eng::Node& obj, float to, float time, TweenEase type);
    static void Move_local_pos(eng::Node& obj, float x, float y, float z, float time, TweenEase type);
    static void Move_local_pos(eng::Node& obj, eng::Vec3 target, float time, TweenEase type);
    static void Move_pos(eng::Node& obj, eng::Vec3 target, float time, TweenEase type);
    static void Move_pos(eng::Node& obj, float x, float y, float z, float time, TweenEase type);
};
