#pragma once
// Vector and rotation types of the engine, with the Euler convention used everywhere:
// degrees, applied Z, then X, then Y (q = qY * qX * qZ), read back in [0, 360).
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/portability.h"

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

Quat quat_from_euler(Vec3 degrees);
Vec3 euler_from_quat(const Quat& q);
float wrap_degrees_slow(float degrees);
// Angles already in range come back as they are (fmod of them is exact), without a division.
inline float wrap_degrees(float degrees) {
    if (degrees >= 0.0f && degrees < 360.0f) return degrees + 0.0f;  // no negative zero
    return wrap_degrees_slow(degrees);
}
inline Vec3 wrap_degrees(Vec3 d) { return {wrap_degrees(d.x), wrap_degrees(d.y), wrap_degrees(d.z)}; }
// All three in [0, 360), so also finite: angles that need no wrapping, told with one branch.
// Positive floats order as their bits do, so each test is one unsigned compare; a negative
// zero fails it too and is made a zero the slow way.
inline bool in_degree_range(Vec3 d) {
    constexpr std::uint32_t k360 = port::bit_cast<std::uint32_t>(360.0f);
    const auto x = port::bit_cast<std::uint32_t>(d.x), y = port::bit_cast<std::uint32_t>(d.y),
               z = port::bit_cast<std::uint32_t>(d.z);
    return (x < k360) & (y < k360) & (z < k360);
}

// False when a component is not a number or infinite. A finite number times zero is a zero and
// anything else times zero is not a number: one test for the three, in setters called for every
// creature on every frame.
inline bool is_finite(Vec3 v) { return v.x * 0.0f + v.y * 0.0f + v.z * 0.0f == 0.0f; }
inline bool is_finite(const Quat& q) { return std::isfinite(q.w) && is_finite(Vec3(q.x, q.y, q.z)); }

// Differ in any bit: what a change to a drawn value is (-0 and 0 differ, as they may in a picture).
template <class T>
bool bits_differ(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (sizeof(T) % sizeof(std::uint32_t) == 0 && alignof(T) >= alignof(std::uint32_t)) {
        // Word by word and without an early exit: no call and no branch to mispredict in setters
        // that run for every creature on every frame.
        using Words = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
        const Words x = port::bit_cast<Words>(a), y = port::bit_cast<Words>(b);
        std::uint32_t any = 0;
        for (std::size_t i = 0; i < x.size(); ++i) any |= x[i] ^ y[i];
        return any != 0;
    } else {
        return std::memcmp(&a, &b, sizeof(T)) != 0;
    }
}

// The identity's bits, told a component at a time: as bits_differ(q, Quat(1, 0, 0, 0)) but
// without copying the whole of q, which a rotation read where it lies does not need.
inline bool unturned_bits(const Quat& q) {
    return ((port::bit_cast<std::uint32_t>(q.w) ^ port::bit_cast<std::uint32_t>(1.0f)) |
            port::bit_cast<std::uint32_t>(q.x) | port::bit_cast<std::uint32_t>(q.y) |
            port::bit_cast<std::uint32_t>(q.z)) == 0;
}

// atan2 within 3e-6 rad of the exact angle, several times faster than the library's, for maths
// whose results no trace or picture keeps (it differs from the library's in the last places).
// A minimax odd polynomial on [0, 1], unfolded to the other octants.
inline float fast_atan2(float y, float x) {
    const float ax = std::fabs(x), ay = std::fabs(y);
    const float hi = ax > ay ? ax : ay, lo = ax > ay ? ay : ax;
    const float a = hi > 0.0f ? lo / hi : 0.0f;
    const float s = a * a;
    float r = a * (0.99997726f +
                   s * (-0.33262347f + s * (0.19354346f + s * (-0.11643287f + s * (0.05265332f + s * -0.01172120f)))));
    if (ay > ax) r = 1.57079637f - r;
    if (x < 0.0f) r = 3.14159274f - r;
    return std::copysign(r, y);
}

struct SinCos {
    float sin;
    float cos;
};

// Sine and cosine together, each within 1.2e-7 of the exact for angles within +-1000 rad, with no
// call, for the same maths as fast_atan2 (no trace or picture keeps it). The angle is taken to the
// nearest quarter turn in three parts of pi/2 (each product with the quarter's count exact), and
// minimax polynomials on +-pi/4 are swapped and signed by the quarter.
inline SinCos fast_sincos(float radians) {
    // Adding and taking away 1.5 * 2^23 rounds to the nearest integer, the count of quarters.
    constexpr float kRound = 12582912.0f;
    const float quarters = (radians * 0.636619772f + kRound) - kRound;
    const float r =
        ((radians - quarters * 1.5703125f) - quarters * 4.837512969970703125e-4f) - quarters * 7.54978995489188216e-8f;
    const float r2 = r * r;
    const float s = r + r * r2 * (-1.6666654611e-1f + r2 * (8.3321608736e-3f + r2 * -1.9515295891e-4f));
    const float c = 1.0f - 0.5f * r2 +
                    r2 * r2 * (4.166664568298827e-2f + r2 * (-1.388731625493765e-3f + r2 * 2.443315711809948e-5f));
    const auto quarter = static_cast<std::uint32_t>(static_cast<std::int32_t>(quarters));
    const bool odd = (quarter & 1u) != 0;
    // The sine is negative in quarters 2 and 3, the cosine in quarters 1 and 2 (counted mod 4).
    const std::uint32_t sin_sign = (quarter & 2u) << 30, cos_sign = ((quarter + 1u) & 2u) << 30;
    const float sin_abs = odd ? c : s, cos_abs = odd ? s : c;
    return {port::bit_cast<float>(port::bit_cast<std::uint32_t>(sin_abs) ^ sin_sign),
            port::bit_cast<float>(port::bit_cast<std::uint32_t>(cos_abs) ^ cos_sign)};
}

// The engine's vector equality: points less than 1e-5 apart are equal.
bool nearly_equal(Vec3 a, Vec3 b);
// Turns `current` towards `target` by at most `max_radians`, keeping the length of `current`.
Vec3 rotate_towards(Vec3 current, Vec3 target, float max_radians);
// The rotation whose forward (+Z) axis points along `forward`, with its up axis as close to
// `up` as the forward axis allows.
Quat look_rotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

}  // namespace eng
