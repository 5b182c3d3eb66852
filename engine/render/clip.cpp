/*
 * Clips a polygon by running it through the planes one after another, each pass reading the
 * previous pass's vertices and writing a new list. Edges are walked in order, so the winding is
 * kept, and position, colour and uv are all interpolated by the same fraction along a cut edge.
 */
#include "engine/render/clip.h"

#include <cassert>

namespace eng::detail {

namespace {

float distance(const ClipPlane& p, const glm::vec4& v) {
    return p.n.x * v.x + p.n.y * v.y + p.n.z * v.z + p.n.w * v.w + p.d;
}

float lerp(float a, float b, float t) { return a + t * (b - a); }

ClipVertex cut(const ClipVertex& in, float d_in, const ClipVertex& out, float d_out) {
    // d_in is at least 0 and d_out below 0, so the divisor is above zero. Distances 3 and -1 give
    // t = 0.75, three quarters of the way to the outside vertex.
    const float t = d_in / (d_in - d_out);
    ClipVertex r;
    r.pos = {lerp(in.pos.x, out.pos.x, t), lerp(in.pos.y, out.pos.y, t), lerp(in.pos.z, out.pos.z, t),
             lerp(in.pos.w, out.pos.w, t)};
    r.color = {lerp(in.color.r, out.color.r, t), lerp(in.color.g, out.color.g, t), lerp(in.color.b, out.color.b, t),
               lerp(in.color.a, out.color.a, t)};
    r.uv = {lerp(in.uv.x, out.uv.x, t), lerp(in.uv.y, out.uv.y, t)};
    return r;
}

}  // namespace

void clip_polygon(Polygon& poly, std::span<const ClipPlane> planes) {
    assert(planes.size() <= static_cast<std::size_t>(kMaxClipPlanes));
    for (const ClipPlane& plane : planes) {
        if (poly.count < 3) return;
        Polygon out;
        for (int i = 0; i < poly.count; ++i) {
            const ClipVertex& a = poly.v[i];
            const ClipVertex& b = poly.v[(i + 1) % poly.count];
            const float da = distance(plane, a.pos);
            const float db = distance(plane, b.pos);
            const bool a_in = da >= 0.0f;
            const bool b_in = db >= 0.0f;
            // A vertex exactly on the plane counts as inside. If its next neighbour is outside,
            // the cut has t = 0 and repeats that vertex.
            if (a_in) out.v[out.count++] = a;
            if (a_in && !b_in) out.v[out.count++] = cut(a, da, b, db);
            if (!a_in && b_in) out.v[out.count++] = cut(b, db, a, da);
        }
        poly = out;
    }
}

}  // namespace eng::detail
