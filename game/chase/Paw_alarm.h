#pragma once
// Creatures that move as prey take fright at a paw: those within reach on the screen freeze and
// run from one that lands, and a flyer climbs while one is near. Reach is in centimetres of the
// glass, taken from the game's width on an assumed phone, since the screen's size is not known.
#include "engine/core/math.h"

namespace eng {
class World;
}

// A phone's portrait width, which the game's width stands for.
inline constexpr float kAssumedGameWidthCm = 7.0f;
inline constexpr float kPawReachCm = 3.0f;

// `pixel` is the paw in screen pixels; `landed` when it touched down this frame.
void alarm_prey_near(eng::World& world, eng::Vec2 pixel, bool landed);
