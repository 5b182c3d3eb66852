#pragma once
// Numbers in shortest round-trip form, as traces and read-outs print them.
#include <string>

#include "engine/core/math.h"

namespace eng {

std::string format_number(float v);
std::string format_number(double v);
std::string format_vec(Vec3 v);
std::string format_vec(Vec2 v);

}  // namespace eng
