#pragma once
// Vector and rotation types of the engine, with the Euler convention used everywhere:
// degrees, applied Z, then X, then Y (q = qY * qX * qZ), read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

Quat quat_from_euler(Vec3 degrees);
Vec3 euler_from_quat(const Quat& q);
float wrap_degrees(float degrees);
Vec3 wrap_degrees(Vec3 degrees);

}  // namespace eng
