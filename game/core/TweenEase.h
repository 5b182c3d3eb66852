/*
 * Lets game code name curves and repeat styles without using the engine's enums. Each enumerator
 * takes its number from the engine's own member, so to_ease() and to_repeat() are plain casts that
 * need no table, and a renumbered engine enum is followed on the next build. The scale tween in
 * SceneObj_manager picks its curve from here, and its colour tweens pass their style through
 * to_repeat().
 */
#pragma once
// The easing curves and repeat styles the game names, one to one onto the engine's.
#include "engine/core/easing.h"
#include "engine/ui/tween_repeat.h"

// In eases the start of the movement, Out the end and InOut both. A new name must be set from an
// engine member as well: left to count on by itself, it could match another curve or none.
enum class TweenEase {
    linear = static_cast<int>(eng::Ease::linear),
    easeInQuad = static_cast<int>(eng::Ease::in_quad),
    easeOutQuad = static_cast<int>(eng::Ease::out_quad),
    easeInOutQuad = static_cast<int>(eng::Ease::in_out_quad),
    easeInCubic = static_cast<int>(eng::Ease::in_cubic),
    easeOutCubic = static_cast<int>(eng::Ease::out_cubic),
    easeInOutCubic = static_cast<int>(eng::Ease::in_out_cubic),
    easeInQuart = static_cast<int>(eng::Ease::in_quart),
    easeOutQuart = static_cast<int>(eng::Ease::out_quart),
    easeInOutQuart = static_cast<int>(eng::Ease::in_out_quart),
    easeInQuint = static_cast<int>(eng::Ease::in_quint),
    easeOutQuint = static_cast<int>(eng::Ease::out_quint),
    easeInOutQuint = static_cast<int>(eng::Ease::in_out_quint),
    easeInSine = static_cast<int>(eng::Ease::in_sine),
    easeOutSine = static_cast<int>(eng::Ease::out_sine),
    easeInOutSine = static_cast<int>(eng::Ease::in_out_sine),
    easeInExpo = static_cast<int>(eng::Ease::in_expo),
    easeOutExpo = static_cast<int>(eng::Ease::out_expo),
    easeInOutExpo = static_cast<int>(eng::Ease::in_out_expo),
    easeInCirc = static_cast<int>(eng::Ease::in_circ),
    easeOutCirc = static_cast<int>(eng::Ease::out_circ),
    easeInOutCirc = static_cast<int>(eng::Ease::in_out_circ),
    easeInBounce = static_cast<int>(eng::Ease::in_bounce),
    easeOutBounce = static_cast<int>(eng::Ease::out_bounce),
    easeInOutBounce = static_cast<int>(eng::Ease::in_out_bounce),
    easeInBack = static_cast<int>(eng::Ease::in_back),
    easeOutBack = static_cast<int>(eng::Ease::out_back),
    easeInOutBack = static_cast<int>(eng::Ease::in_out_back),
    easeInElastic = static_cast<int>(eng::Ease::in_elastic),
    easeOutElastic = static_cast<int>(eng::Ease::out_elastic),
    easeInOutElastic = static_cast<int>(eng::Ease::in_out_elastic),
};

// Undoes the cast in the enumerators: easeOutSine holds the number of out_sine and comes back as
// out_sine. Nothing is checked, so a value made from a loose integer passes through unchanged.
constexpr eng::Ease to_ease(TweenEase type) { return static_cast<eng::Ease>(type); }

enum class TweenStyle {
    Once = static_cast<int>(eng::TweenRepeat::once),
    Loop = static_cast<int>(eng::TweenRepeat::loop),
    PingPong = static_cast<int>(eng::TweenRepeat::ping_pong),
};

// Relies on TweenStyle taking its numbers from eng::TweenRepeat, as to_ease() does for curves.
constexpr eng::TweenRepeat to_repeat(TweenStyle style) { return static_cast<eng::TweenRepeat>(style); }
