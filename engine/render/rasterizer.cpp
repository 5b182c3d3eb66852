/*
 * Takes triangles in clip space or framebuffer pixels, rejects or cuts them against planes, and
 * hands the rest to rasterize_triangle in pixels. Single triangles go through draw_clipped, which
 * maps to pixels last because the clip-space mapping divides by w. draw_indexed tests and projects
 * the vertices first, keeps the results in the caller's scratch, and turns to draw_clipped just
 * for triangles that cross a plane.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/clip.h"
#include "engine/render/raster_triangle.h"

namespace eng {

namespace {

using detail::ClipPlane;
using detail::Polygon;
using detail::RasterVertex;

// Keeps 1/w finite for projections whose near plane does not already bound w.
constexpr float kMinW = 1e-5f;

// The plane tests cannot sort these out: 0 * NaN is NaN, so one bad x spoils even the distance to
// planes that ignore x.
bool finite(const ClipVertex& v) {
    return std::isfinite(v.pos.x) && std::isfinite(v.pos.y) && std::isfinite(v.pos.z) && std::isfinite(v.pos.w) &&
           std::isfinite(v.color.r) && std::isfinite(v.color.g) && std::isfinite(v.color.b) &&
           std::isfinite(v.color.a) && std::isfinite(v.uv.x) && std::isfinite(v.uv.y);
}

// Positive on the kept side; the normals are not all unit length, so this is no true length.
float distance(const ClipPlane& p, const glm::vec4& v) {
    return p.n.x * v.x + p.n.y * v.y + p.n.z * v.z + p.n.w * v.w + p.d;
}

// Clips when needed, then draws the polygon as a fan; to_raster maps a vertex to pixels.
template <class ToRaster>
void draw_clipped(Framebuffer& fb, const std::array<ClipVertex, 3>& tri, std::span<const ClipPlane> planes,
                  const DrawState& state, ToRaster to_raster) {
    bool straddles = false;
    for (const ClipPlane& plane : planes) {
        const int inside = (distance(plane, tri[0].pos) >= 0.0f) + (distance(plane, tri[1].pos) >= 0.0f) +
                           (distance(plane, tri[2].pos) >= 0.0f);
        // A vertex exactly on a plane counts as inside. A straddle does not end the loop, because
        // a later plane may still reject the whole triangle.
        if (inside == 0) return;
        straddles = straddles || inside < 3;
    }
    if (!straddles) {
        detail::rasterize_triangle(fb, to_raster(tri[0]), to_raster(tri[1]), to_raster(tri[2]), state);
        return;
    }
    Polygon poly;
    poly.v[0] = tri[0];
    poly.v[1] = tri[1];
    poly.v[2] = tri[2];
    poly.count = 3;
    detail::clip_polygon(poly, planes);
    if (poly.count < 3) return;
    // Cutting a triangle by planes leaves it convex, so a fan from vertex 0 covers it: four
    // vertices give (0, 1, 2) and (0, 2, 3).
    const RasterVertex first = to_raster(poly.v[0]);
    RasterVertex prev = to_raster(poly.v[1]);
    for (int i = 2; i < poly.count; ++i) {
        const RasterVertex next = to_raster(poly.v[i]);
        detail::rasterize_triangle(fb, first, prev, next, state);
        prev = next;
    }
}

// The planes clip-space triangles are cut by: w above kMinW, depth within [-w, w], and a guard
// band that keeps projected pixels within kGuardPixels.
struct ClipPlanes {
    ClipPlane p[7];
};

ClipPlanes clip_planes(const Framebuffer& fb) {
    // With a width of 1024, gx is 32, so |x / w| <= 32 and pixel x stays within 33 * 512 = 16896
    // of the origin.
    const float gx = detail::kGuardPixels / static_cast<float>(fb.width());
    const float gy = detail::kGuardPixels / static_cast<float>(fb.height());
    return {{
        {{0, 0, 0, 1}, -kMinW},
        {{0, 0, 1, 1}, 0},
        {{0, 0, -1, 1}, 0},
        {{1, 0, 0, gx}, 0},
        {{-1, 0, 0, gx}, 0},
        {{0, 1, 0, gy}, 0},
        {{0, -1, 0, gy}, 0},
    }};
}

// Clip space to framebuffer pixels.
struct RasterMap {
    float half_w, half_h;
    explicit RasterMap(const Framebuffer& fb)
        : half_w(0.5f * static_cast<float>(fb.width())), half_h(0.5f * static_cast<float>(fb.height())) {}
    RasterVertex operator()(const ClipVertex& c) const {
        // Needs w > 0, which the first clip plane ensures. At 800x600, x / w = y / w = 0.5 lands
        // on pixel (600, 150).
        const float q = 1.0f / c.pos.w;
        return RasterVertex{(c.pos.x * q + 1.0f) * half_w,
                            (1.0f - c.pos.y * q) * half_h,
                            (c.pos.z * q + 1.0f) * 0.5f,
                            q,
                            c.color,
                            c.uv};
    }
};

}  // namespace

void draw_triangle(Framebuffer& fb, const std::array<ClipVertex, 3>& v, const DrawState& state) {
    // clip_planes divides by both sizes, so an empty framebuffer must leave first.
    if (fb.width() == 0 || fb.height() == 0) return;
    if (!finite(v[0]) || !finite(v[1]) || !finite(v[2])) return;
    const ClipPlanes planes = clip_planes(fb);
    draw_clipped(fb, v, planes.p, state, RasterMap(fb));
}

void draw_indexed(Framebuffer& fb, std::span<const ClipVertex> vertices,
                  std::span<const std::array<std::uint16_t, 3>> triangles, const DrawState& state,
                  std::vector<ProjectedVertex>& scratch, const std::uint8_t* used) {
    if (fb.width() == 0 || fb.height() == 0) return;
    const ClipPlanes planes = clip_planes(fb);
    const RasterMap to_raster(fb);
    scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const ClipVertex& c = vertices[i];
        ProjectedVertex& p = scratch[i];
        if (used && !used[i]) {
            // Scratch entries may hold values from an earlier call, so the flag must be cleared;
            // the triangle loop then drops whatever uses this vertex.
            p.finite = false;
            continue;
        }
        p.finite = finite(c);
        p.outside = 0;
        // The negated >= makes a NaN distance, possible when huge finite values overflow, count as
        // outside, as in draw_clipped.
        for (int k = 0; k < 7; ++k)
            if (!(distance(planes.p[k], c.pos) >= 0.0f)) p.outside = static_cast<std::uint8_t>(p.outside | 1 << k);
        if (p.finite && p.outside == 0) {
            const RasterVertex r = to_raster(c);
            p.x = r.x;
            p.y = r.y;
            p.z = r.z;
            p.q = r.q;
        }
    }
    // Rows a triangle wholly misses by more than a pixel, far above the snapping of its vertices.
    const float above = static_cast<float>(state.row_begin) - 1.0f;
    // Converting before adding keeps the default row_end, the largest int, from overflowing.
    const float below = static_cast<float>(state.row_end) + 1.0f;
    for (const auto& t : triangles) {
        const ProjectedVertex &a = scratch[t[0]], &b = scratch[t[1]], &c = scratch[t[2]];
        if (!a.finite || !b.finite || !c.finite) continue;
        // Wholly outside one plane: nothing to draw; partly outside some: cut as draw_triangle does.
        if ((a.outside & b.outside & c.outside) != 0) continue;
        const ClipVertex &va = vertices[t[0]], &vb = vertices[t[1]], &vc = vertices[t[2]];
        if ((a.outside | b.outside | c.outside) != 0) {
            draw_clipped(fb, {va, vb, vc}, planes.p, state, to_raster);
            continue;
        }
        // This must follow the plane checks: only now are all three vertices known to have been
        // projected in this call.
        if (std::max({a.y, b.y, c.y}) < above || std::min({a.y, b.y, c.y}) > below) continue;
        detail::rasterize_triangle(fb, {a.x, a.y, a.z, a.q, va.color, va.uv}, {b.x, b.y, b.z, b.q, vb.color, vb.uv},
                                   {c.x, c.y, c.z, c.q, vc.color, vc.uv}, state);
    }
}

void draw_triangle(Framebuffer& fb, const std::array<ScreenVertex, 3>& v, const DrawState& state) {
    if (fb.width() == 0 || fb.height() == 0) return;
    std::array<ClipVertex, 3> tri;
    for (int i = 0; i < 3; ++i) tri[i] = {{v[i].pos.x, v[i].pos.y, v[i].depth, 1.0f}, v[i].color, v[i].uv};
    if (!finite(tri[0]) || !finite(tri[1]) || !finite(tri[2])) return;
    const float g = detail::kGuardPixels;
    // Only x and y are bounded; depth passes through unclipped. The mapping gives each vertex q =
    // 1, so rasterize_triangle interpolates linearly.
    const ClipPlane planes[] = {
        {{1, 0, 0, 0}, g},
        {{-1, 0, 0, 0}, g},
        {{0, 1, 0, 0}, g},
        {{0, -1, 0, 0}, g},
    };
    draw_clipped(fb, tri, planes, state,
                 [](const ClipVertex& c) { return RasterVertex{c.pos.x, c.pos.y, c.pos.z, 1.0f, c.color, c.uv}; });
}

}  // namespace eng
