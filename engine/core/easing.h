#pragma once
// The standard easing curves as pure functions of t in [0, 1].
#include <array>
#include <string_view>

namespace eng {

// clang-format off
enum class Ease {
    linear,
    in_quad, out_quad, in_out_quad,
    in_cubic, out_cubic, in_out_cubic,
    in_quart, out_quart, in_out_quart,
    in_quint, out_quint, in_out_quint,
    in_sine, out_sine, in_out_sine,
    in_expo, out_expo, in_out_expo,
    in_circ, out_circ, in_out_circ,
    in_bounce, out_bounce, in_out_bounce,
    in_back, out_back, in_out_back,
    in_elastic, out_elastic, in_out_elastic,
};
// clang-format on
inline constexpr int kEaseCount = 31;

float ease(Ease curve, float t);

}  // namespace eng
