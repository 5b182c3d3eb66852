#include "engine/core/math.h"

#include <cmath>

namespace eng {

float wrap_degrees_slow(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0.0f) w += 360.0f;
    if (w >= 360.0f) w = 0.0f;
    return w + 0.0f;  // no negative zero
}

namespace {
// angleAxis(r, axis), without the sine and cosine for an angle of exactly +0, the one most nodes
// have about x and z (creatures turn only about y): its identity has the same bits as the one
// angleAxis makes, and the products below still run, so every result is the same to the bit.
Quat turn_about(float radians, Vec3 axis) {
    if (port::bit_cast<std::uint32_t>(radians) == 0) return Quat(1, 0, 0, 0);
    return glm::angleAxis(radians, axis);
}
}  // namespace

Quat quat_from_euler(Vec3 d) {
    const Vec3 r = glm::radians(d);
    // A turn about y alone, as creatures on the ground turn: the product of the three below
    // comes to exactly these components (the zeros of its identities keep the sum's zeros +0).
    if ((port::bit_cast<std::uint32_t>(r.x) | port::bit_cast<std::uint32_t>(r.z)) == 0) {
        const float half = r.y * 0.5f;
        return Quat(std::cos(half), 0.0f, std::sin(half), 0.0f);
    }
    const Quat qx = turn_about(r.x, Vec3(1, 0, 0));
    const Quat qy = turn_about(r.y, Vec3(0, 1, 0));
    const Quat qz = turn_about(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 euler_from_quat(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]. R = Ry * Rx * Rz gives R(1,2) = -sin(x).
    const float r12 = m[2][1];
    // Rounding can push the entry just past 1, where asin would give NaN.
    const float sx = glm::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 degrees up or down, y and z turn about the same axis; z stays 0 and y takes
        // the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return wrap_degrees(glm::degrees(Vec3(x, y, z)));
}

bool nearly_equal(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // Squared distance against squared tolerance: 1e-5 squared is 1e-10.
    return glm::dot(d, d) < 1e-10f;
}

Vec3 rotate_towards(Vec3 current, Vec3 target, float max_radians) {
    const float len = glm::length(current);
    const float target_len = glm::length(target);
    if (len < 1e-12f || target_len < 1e-12f) return current;
    const Vec3 from = current / len;
    const Vec3 to = target / target_len;
    const float angle = std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= max_radians) return to * len;
    Vec3 axis = glm::cross(from, to);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite directions: turn about the up axis as seen across `from`, so that a level
        // vector turns level.
        const Vec3 up = std::abs(from.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        axis = up - from * glm::dot(from, up);
    }
    return glm::angleAxis(max_radians, glm::normalize(axis)) * from * len;
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 u = up;
    if (glm::dot(glm::cross(f, u), glm::cross(f, u)) < 1e-12f) u = std::abs(f.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    return glm::quatLookAtLH(f, glm::normalize(u));
}

}  // namespace eng
