/*
 * Finds where a ray first meets a box or sphere collider, and which collider in a world is
 * nearest. A screen pixel becomes a world ray through the main camera, raycast walks the active
 * nodes and asks each live, enabled collider for its distance, and the smallest one wins. The
 * sphere formula and the reported distances rely on the ray's direction having unit length.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/platform.h"
#include "engine/core/world.h"

namespace eng {

namespace {

// Narrows [t0, t1], the stretch of ray inside the box, one axis at a time; it is empty once t0
// passes t1. With faces at 2 and 4 ahead of the origin the result is 2. As t0 starts at 0, an
// origin inside the box gives 0 and a box behind gives nothing.
std::optional<float> ray_box(Vec3 origin, Vec3 dir, Vec3 lo, Vec3 hi) {
    float t0 = 0.0f;
    float t1 = std::numeric_limits<float>::infinity();
    for (int a = 0; a < 3; ++a) {
        // Almost parallel to these two faces: dividing could give infinities or NaN, so the
        // origin's place between them decides.
        if (std::abs(dir[a]) < 1e-12f) {
            if (origin[a] < lo[a] || origin[a] > hi[a]) return std::nullopt;
            continue;
        }
        float near_t = (lo[a] - origin[a]) / dir[a];
        float far_t = (hi[a] - origin[a]) / dir[a];
        if (near_t > far_t) std::swap(near_t, far_t);
        t0 = std::max(t0, near_t);
        t1 = std::min(t1, far_t);
        if (t0 > t1) return std::nullopt;
    }
    return t0;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::optional<float> Collider::intersect(const Ray& ray) const {
    const Node& n = node();
    if (shape == ColliderShape::sphere) {
        const Vec3 s = glm::abs(n.lossy_scale());
        // The largest axis scale applies, so the shape stays round: radius 0.5 at scale (1, 2, 3)
        // becomes 1.5.
        const float r = radius * std::max({s.x, s.y, s.z});
        const Vec3 c = n.transform_point(center);
        const Vec3 oc = ray.origin - c;
        const float b = glm::dot(oc, ray.direction);
        const float cc = glm::dot(oc, oc) - r * r;
        const float disc = b * b - cc;
        if (disc < 0.0f) return std::nullopt;
        const float sq = std::sqrt(disc);
        // From inside the sphere the nearer root is negative, so the exit point is returned, where
        // a box would give 0.
        const float t = -b - sq >= 0.0f ? -b - sq : -b + sq;
        if (t < 0.0f) return std::nullopt;
        return t;
    }
    // Work in the node's space, where the box is axis-aligned; the ray parameter stays a world
    // distance because the direction is mapped without normalising.
    const Vec3 o = n.inverse_transform_point(ray.origin);
    const Vec3 e = n.inverse_transform_point(ray.origin + ray.direction) - o;
    const Vec3 half = size * 0.5f;
    return ray_box(o, e, center - half, center + half);
}

std::optional<RayHit> raycast(const World& world, const Ray& ray) {
    std::optional<RayHit> best;
    // A point far off the screen gives infinities or NaNs, which every box test would let through.
    if (!finite(ray.origin) || !finite(ray.direction)) return best;
    world.visit_active([&](Node& n) {
        for (const auto& c : n.components()) {
            auto* col = c->as<Collider>();
            if (!col || !col->alive() || !col->enabled()) continue;
            // On equal distances the collider visited first stays.
            if (auto t = col->intersect(ray); t && (!best || *t < best->distance))
                best = RayHit{col, &n, ray.origin + ray.direction * *t, *t};
        }
    });
    return best;
}

std::optional<RayHit> raycast_from_main_camera(const World& world, Vec2 pixel) {
    Camera* cam = Camera::main(world);
    if (!cam) return std::nullopt;
    const Screen& s = world.platform().screen;
    return raycast(world, cam->screen_ray(pixel, s.width, s.height));
}

}  // namespace eng
