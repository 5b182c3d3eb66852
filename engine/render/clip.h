#pragma once
// Sutherland-Hodgman clipping of a convex polygon against planes in homogeneous space.
#include <array>
#include <span>

#include <glm/vec4.hpp>

#include "engine/render/rasterizer.h"

namespace eng::detail {

// Inside where dot(n, pos) + d >= 0.
struct ClipPlane {
    glm::vec4 n;
    float d;
};

inline constexpr int kMaxClipPlanes = 7;

// A convex polygon gains one vertex per plane, but rounding can make a sliver numerically
// non-convex; a plane then turns n vertices into at most 3n/2, which this bound covers.
constexpr int max_polygon_size() {
    int n = 3;
    for (int i = 0; i < kMaxClipPlanes; ++i) n = n * 3 / 2;
    return n;
}
inline constexpr int kMaxPolygon = max_polygon_size();

struct Polygon {
    std::array<ClipVertex, kMaxPolygon> v;
    int count = 0;
};

// Clips the triangle in place; the result has fewer than 3 vertices when nothing remains.
// An edge crossing a plane is always cut from its inside end, so two triangles sharing that
// edge get the very same new vertex and stay seamless.
void clip_polygon(Polygon& poly, std::span<const ClipPlane> planes);

}  // namespace eng::detail
