#include "engine/render/shading.h"

namespace eng {

namespace {

const Vec3 kToLight = glm::normalize(Vec3(-0.25f, 1.0f, 0.3f));
constexpr float kAmbient = 0.5f;
constexpr float kDiffuse = 0.55f;
// How much a fully metallic surface darkens, and how bright its sheen gets.
constexpr float kMetalDarken = 0.45f;
constexpr float kSheen = 0.8f;

// x^16 by squaring: exact and the same everywhere, unlike pow.
float pow16(float x) {
    x *= x;
    x *= x;
    x *= x;
    return x * x;
}

}  // namespace

Color shade(const Surface& s, Vec3 normal, Vec3 to_eye) {
    if (!s.lit) return {s.color.r, s.color.g, s.color.b, s.alpha};
    const float diffuse = glm::max(0.0f, glm::dot(normal, kToLight));
    Vec3 c = s.color * (kAmbient + kDiffuse * diffuse);
    if (s.metallic > 0.0f) {
        const Vec3 half = glm::normalize(kToLight + to_eye);
        const float shine = pow16(glm::max(0.0f, glm::dot(normal, half)));
        c = c * (1.0f - kMetalDarken * s.metallic) + Vec3(kSheen * s.metallic * shine);
    }
    return {c.r, c.g, c.b, s.alpha};
}

}  // namespace eng
