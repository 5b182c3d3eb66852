#include "engine/render/raster_triangle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/pixel_ops.h"

namespace eng::detail {

namespace {

using i64 = std::int64_t;

// Vertices snap to 1/256 px; with |coordinate| <= kGuardPixels every edge product fits in 64 bits.
constexpr int kSubBits = 8;
constexpr i64 kSub = i64{1} << kSubBits;
constexpr i64 kHalf = kSub / 2;

i64 to_fixed(float v) { return static_cast<i64>(std::lrint(v * static_cast<float>(kSub))); }

struct Point {
    i64 x, y;
};

// E(p) = (b - a) x (p - a), positive inside a triangle of positive area. The stored value carries
// the fill-rule bias: 0 on top and left edges, -1 elsewhere, so "inside" is simply value >= 0.
struct Edge {
    i64 step_x = 0, step_y = 0, bias = 0, row = 0;
};

Edge make_edge(Point a, Point b, Point start) {
    const i64 dx = b.x - a.x;
    const i64 dy = b.y - a.y;
    const bool top_left = dy < 0 || (dy == 0 && dx > 0);
    const i64 bias = top_left ? 0 : -1;
    return {-dy * kSub, dx * kSub, bias, dx * (start.y - a.y) - dy * (start.x - a.x) + bias};
}

struct Setup {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Edge e0, e1, e2;
    float inv_area = 0;
    float z0 = 0, dz1 = 0, dz2 = 0;
    float q0 = 0, dq1 = 0, dq2 = 0;
    float c0[4] = {}, dc1[4] = {}, dc2[4] = {};
    float t0[2] = {}, dt1[2] = {}, dt2[2] = {};
    Rgba8 flat;
};

void set_attributes(Setup& s, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool perspective) {
    s.z0 = a.z;
    s.dz1 = b.z - a.z;
    s.dz2 = c.z - a.z;
    // Perspective-correct attributes interpolate attr * q, then divide by the interpolated q.
    const float qa = perspective ? a.q : 1.0f;
    const float qb = perspective ? b.q : 1.0f;
    const float qc = perspective ? c.q : 1.0f;
    s.q0 = qa;
    s.dq1 = qb - qa;
    s.dq2 = qc - qa;
    const float ca[4] = {a.color.r, a.color.g, a.color.b, a.color.a};
    const float cb[4] = {b.color.r, b.color.g, b.color.b, b.color.a};
    const float cc[4] = {c.color.r, c.color.g, c.color.b, c.color.a};
    for (int i = 0; i < 4; ++i) {
        s.c0[i] = ca[i] * qa;
        s.dc1[i] = cb[i] * qb - s.c0[i];
        s.dc2[i] = cc[i] * qc - s.c0[i];
    }
    const float ta[2] = {a.uv.x, a.uv.y};
    const float tb[2] = {b.uv.x, b.uv.y};
    const float tc[2] = {c.uv.x, c.uv.y};
    for (int i = 0; i < 2; ++i) {
        s.t0[i] = ta[i] * qa;
        s.dt1[i] = tb[i] * qb - s.t0[i];
        s.dt2[i] = tc[i] * qc - s.t0[i];
    }
    s.flat = to_rgba8(a.color);
}

template <bool Smooth, bool Textured, bool Perspective>
void scan(Framebuffer& fb, const Setup& s, const DrawState& state) {
    i64 r0 = s.e0.row, r1 = s.e1.row, r2 = s.e2.row;
    const i64 b1 = s.e1.bias, b2 = s.e2.bias;
    for (int y = s.y0; y <= s.y1; ++y) {
        i64 w0 = r0, w1 = r1, w2 = r2;
        Rgba8* colour_row = fb.color().row(y);
        float* depth_row = fb.depth_row(y);
        bool entered = false;
        for (int x = s.x0; x <= s.x1; ++x, w0 += s.e0.step_x, w1 += s.e1.step_x, w2 += s.e2.step_x) {
            if ((w0 | w1 | w2) < 0) {
                if (entered) break;  // convex: once left, the rest of the row is outside
                continue;
            }
            entered = true;
            const float l1 = static_cast<float>(w1 - b1) * s.inv_area;
            const float l2 = static_cast<float>(w2 - b2) * s.inv_area;
            const float z = s.z0 + l1 * s.dz1 + l2 * s.dz2;
            if (state.depth_test && !(z < depth_row[x])) continue;
            float rq = 1.0f;
            if constexpr (Perspective) rq = 1.0f / (s.q0 + l1 * s.dq1 + l2 * s.dq2);
            Rgba8 colour = s.flat;
            if constexpr (Smooth) {
                auto channel = [&](int i) { return unit_to_byte((s.c0[i] + l1 * s.dc1[i] + l2 * s.dc2[i]) * rq); };
                colour = {channel(0), channel(1), channel(2), channel(3)};
            }
            if constexpr (Textured) {
                const float u = (s.t0[0] + l1 * s.dt1[0] + l2 * s.dt2[0]) * rq;
                const float v = (s.t0[1] + l1 * s.dt1[1] + l2 * s.dt2[1]) * rq;
                colour = modulate(sample(*state.texture, u, v, state.filter), colour);
            }
            blend_pixel(colour_row[x], colour, state.blend);
            if (state.depth_write) depth_row[x] = z;
        }
        r0 += s.e0.step_y;
        r1 += s.e1.step_y;
        r2 += s.e2.step_y;
    }
}

template <bool Smooth, bool Textured>
void scan_with(bool perspective, Framebuffer& fb, const Setup& s, const DrawState& state) {
    if (perspective)
        scan<Smooth, Textured, true>(fb, s, state);
    else
        scan<Smooth, Textured, false>(fb, s, state);
}

}  // namespace

void rasterize_triangle(Framebuffer& fb, const RasterVertex& v0, const RasterVertex& v1, const RasterVertex& v2,
                        const DrawState& state) {
    if (state.texture && state.texture->empty()) return;
    Point p0{to_fixed(v0.x), to_fixed(v0.y)};
    Point p1{to_fixed(v1.x), to_fixed(v1.y)};
    Point p2{to_fixed(v2.x), to_fixed(v2.y)};
    i64 area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0) return;
    // With y down, positive area is clockwise as seen on screen.
    if (state.cull == Cull::clockwise && area > 0) return;
    if (state.cull == Cull::counter_clockwise && area < 0) return;
    const RasterVertex* a = &v0;
    const RasterVertex* b = &v1;
    const RasterVertex* c = &v2;
    if (area < 0) {
        std::swap(p1, p2);
        std::swap(b, c);
        area = -area;
    }

    const i64 min_x = std::min({p0.x, p1.x, p2.x}), max_x = std::max({p0.x, p1.x, p2.x});
    const i64 min_y = std::min({p0.y, p1.y, p2.y}), max_y = std::max({p0.y, p1.y, p2.y});
    // Pixels whose centre (px * kSub + kHalf) lies within the box.
    const i64 x0 = std::max<i64>(0, (min_x - kHalf + kSub - 1) >> kSubBits);
    const i64 x1 = std::min<i64>(fb.width() - 1, (max_x - kHalf) >> kSubBits);
    const i64 y0 = std::max<i64>(0, (min_y - kHalf + kSub - 1) >> kSubBits);
    const i64 y1 = std::min<i64>(fb.height() - 1, (max_y - kHalf) >> kSubBits);
    if (x0 > x1 || y0 > y1) return;

    const Point start{x0 * kSub + kHalf, y0 * kSub + kHalf};
    Setup s;
    s.x0 = static_cast<int>(x0);
    s.x1 = static_cast<int>(x1);
    s.y0 = static_cast<int>(y0);
    s.y1 = static_cast<int>(y1);
    s.e0 = make_edge(p1, p2, start);
    s.e1 = make_edge(p2, p0, start);
    s.e2 = make_edge(p0, p1, start);
    s.inv_area = 1.0f / static_cast<float>(area);
    const bool textured = state.texture != nullptr;
    const bool smooth = !(a->color == b->color && a->color == c->color);
    const bool perspective = (smooth || textured) && !(a->q == b->q && a->q == c->q);
    set_attributes(s, *a, *b, *c, perspective);

    if (textured) {
        if (smooth)
            scan_with<true, true>(perspective, fb, s, state);
        else
            scan_with<false, true>(perspective, fb, s, state);
    } else if (smooth) {
        scan_with<true, false>(perspective, fb, s, state);
    } else {
        scan<false, false, false>(fb, s, state);
    }
}

}  // namespace eng::detail
