/*
 * Prints floats, doubles and vectors through one template; a vector of 1, 0.5 and 0 becomes
 * "(1,0.5,0)", without spaces.
 */
#include "engine/core/format.h"

#include <cmath>

#include "engine/core/portability.h"

namespace eng {

namespace {
template <class F>
std::string shortest(F v) {
    // Answered before the conversion, so the sign of a NaN never shows in the text.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[64];
    auto res = port::shortest_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res);
}
}  // namespace

std::string format_number(float v) { return shortest(v); }
std::string format_number(double v) { return shortest(v); }

std::string format_vec(Vec3 v) {
    return "(" + format_number(v.x) + "," + format_number(v.y) + "," + format_number(v.z) + ")";
}

std::string format_vec(Vec2 v) { return "(" + format_number(v.x) + "," + format_number(v.y) + ")"; }

}  // namespace eng
