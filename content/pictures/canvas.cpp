/*
 * Builds shapes as functions from points to signed distances and paints them onto an image. The
 * makers capture their measures in a lambda and the combiners wrap the functions of other shapes,
 * so no distance is computed until fill asks for a row. Fill maps pixel centres into design units
 * by the box in force at that moment and blends by distance, over whatever earlier fills left. It
 * looks no more than a pixel or so beyond a shape's lo and hi.
 */
#include "content/pictures/canvas.h"

#include <algorithm>
#include <cmath>

namespace content {

using eng::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

// A turn by a fixed angle, its sine and cosine taken once for every point it turns.
struct Turn {
    float c, s;
    explicit Turn(float degrees) : c(std::cos(glm::radians(degrees))), s(std::sin(glm::radians(degrees))) {}
    // With y down, a positive angle turns clockwise on screen: 90 degrees takes {1, 0} to {0, 1}.
    Vec2 operator()(Vec2 p) const { return {c * p.x - s * p.y, s * p.x + c * p.y}; }
};

// Projects p onto the line through a and b, clamped to the segment, which rounds the ends. When a
// equals b, h stays 0 and a alone counts.
float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

Vec2 extent(float rx, float ry) {
    const float r = std::max(rx, ry);
    return {r, r};
}

// What std::lround gives for a channel value (never negative), to the bit, without its call.
std::uint8_t round_to_byte(float v) {
    const int whole = static_cast<int>(v);
    // Adding 0.5 before the cast would carry 0.49999997 up to 1 in float; comparing the remainder
    // does not.
    return static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// Both shapes' rows, put together point by point by `op`.
template <class Op>
Shape combine(Shape a, Shape b, Op op, Vec2 lo, Vec2 hi) {
    // The scratch row lives in the closure to spare an allocation on each row, hence mutable; one
    // shape must not be evaluated by two threads at once.
    return {[a = std::move(a.distance), b = std::move(b.distance), op, other = std::vector<float>()](
                std::span<const Vec2> points, std::span<float> out) mutable {
                other.resize(points.size());
                a(points, out);
                b(points, other);
                for (std::size_t i = 0; i < points.size(); ++i) out[i] = op(out[i], other[i]);
            },
            lo, hi};
}

}  // namespace

Shape circle(Vec2 c, float r) {
    return pointwise([=](Vec2 p) { return glm::length(p - c) - r; }, c - Vec2(r), c + Vec2(r));
}

// An approximation: zero on the edge and exact along the short axis, but too small along the long
// one. With radii 18 and 42, a point 7 past the long end reads (49/42 - 1) * 18 = 3. Neither
// radius may be zero.
Shape ellipse(Vec2 c, float rx, float ry, float degrees) {
    const float m = std::min(rx, ry);
    const Turn back(-degrees);
    return pointwise(
        [=](Vec2 p) {
            const Vec2 q = back(p - c);
            return (glm::length(Vec2(q.x / rx, q.y / ry)) - 1.0f) * m;
        },
        c - extent(rx, ry), c + extent(rx, ry));
}

Shape box(Vec2 c, Vec2 half, float rounding, float degrees) {
    const float r = glm::length(half);
    const Turn back(-degrees);
    return pointwise(
        [=](Vec2 p) {
            // Shrinking the half sides by the rounding and growing back at the end keeps the outer
            // size: {30, 22} rounded by 6 has a core of {24, 16}.
            const Vec2 q = glm::abs(back(p - c)) - half + Vec2(rounding);
            return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - rounding;
        },
        c - Vec2(r), c + Vec2(r));
}

Shape capsule(Vec2 a, Vec2 b, float r) {
    return pointwise([=](Vec2 p) { return segment_distance(p, a, b) - r; }, glm::min(a, b) - Vec2(r),
                     glm::max(a, b) + Vec2(r));
}

// Needs at least one point, and closes itself, as j starts at the last one.
Shape polygon(std::vector<Vec2> pts) {
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return pointwise(
        [pts = std::move(pts)](Vec2 p) {
            float d = 1e30f;
            bool inside = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                d = std::min(d, segment_distance(p, pts[j], pts[i]));
                const Vec2 a = pts[i], b = pts[j];
                // Each edge crossed on the way towards +x flips the side. The uneven comparison
                // counts a shared corner once and skips level edges, so the division never meets a
                // zero.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -d : d;
        },
        lo, hi);
}

Shape arc(Vec2 c, float r, float w, float a0, float a1) {
    const float mid = glm::radians(0.5f * (a0 + a1)), half = glm::radians(0.5f * (a1 - a0));
    const Vec2 e0 = c + r * Vec2(std::cos(glm::radians(a0)), std::sin(glm::radians(a0)));
    const Vec2 e1 = c + r * Vec2(std::cos(glm::radians(a1)), std::sin(glm::radians(a1)));
    return pointwise(
        [=](Vec2 p) {
            const Vec2 q = p - c;
            // Brought to within half a turn of the middle, so the angles may pass 360: for 185 to
            // 395 the middle is 290, and a point at 0 degrees comes to 70, within the half sweep
            // of 105.
            float diff = std::atan2(q.y, q.x) - mid;
            while (diff > kPi) diff -= 2.0f * kPi;
            while (diff < -kPi) diff += 2.0f * kPi;
            if (std::abs(diff) <= half) return std::abs(glm::length(q) - r) - 0.5f * w;
            return std::min(glm::length(p - e0), glm::length(p - e1)) - 0.5f * w;
        },
        c - Vec2(r + w), c + Vec2(r + w));
}

Shape ring(Vec2 c, float r, float w) {
    return pointwise([=](Vec2 p) { return std::abs(glm::length(p - c) - r) - 0.5f * w; }, c - Vec2(r + w),
                     c + Vec2(r + w));
}

Shape unite(Shape a, Shape b) {
    const Vec2 lo = glm::min(a.lo, b.lo), hi = glm::max(a.hi, b.hi);
    return combine(
        std::move(a), std::move(b), [](float da, float db) { return std::min(da, db); }, lo, hi);
}

Shape subtract(Shape a, Shape b) {
    const Vec2 lo = a.lo, hi = a.hi;
    return combine(
        std::move(a), std::move(b), [](float da, float db) { return std::max(da, -db); }, lo, hi);
}

Shape intersect(Shape a, Shape b) {
    const Vec2 lo = glm::max(a.lo, b.lo), hi = glm::min(a.hi, b.hi);
    return combine(
        std::move(a), std::move(b), [](float da, float db) { return std::max(da, db); }, lo, hi);
}

Shape stroke(Shape s, float w) {
    const Vec2 lo = s.lo - Vec2(w), hi = s.hi + Vec2(w);
    return reshape(
        std::move(s), [w](Vec2, float d) { return std::abs(d) - 0.5f * w; }, lo, hi);
}

Shape grow(Shape s, float by) {
    const Vec2 lo = s.lo - Vec2(by), hi = s.hi + Vec2(by);
    return reshape(
        std::move(s), [by](Vec2, float d) { return d - by; }, lo, hi);
}

Canvas::Canvas(int width, int height) : image_(width, height) { centre_box(); }

void Canvas::set_box(float x, float y, float size) {
    x_ = x;
    y_ = y;
    scale_ = size / 100.0f;
}

void Canvas::centre_box(float margin) {
    const float side = static_cast<float>(std::min(width(), height()));
    const float size = side * (1.0f - 2.0f * margin);
    set_box(0.5f * (static_cast<float>(width()) - size), 0.5f * (static_cast<float>(height()) - size), size);
}

void Canvas::fill(const Shape& s, eng::Rgba8 colour) {
    const int x0 = std::max(0, static_cast<int>(std::floor(x_ + s.lo.x * scale_)) - 1);
    const int x1 = std::min(width() - 1, static_cast<int>(std::ceil(x_ + s.hi.x * scale_)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(y_ + s.lo.y * scale_)) - 1);
    const int y1 = std::min(height() - 1, static_cast<int>(std::ceil(y_ + s.hi.y * scale_)) + 1);
    // Without this, a shape off to the side could size the row by a negative count. Rows need no
    // such check, as their loop simply does not run.
    if (x1 < x0) return;
    const float sa = colour.a / 255.0f;
    std::vector<Vec2> points(static_cast<std::size_t>(x1 - x0 + 1));
    std::vector<float> distances(points.size());
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
            points[static_cast<std::size_t>(x - x0)] = {(static_cast<float>(x) + 0.5f - x_) / scale_,
                                                        (static_cast<float>(y) + 0.5f - y_) / scale_};
        s.distance(points, distances);
        for (int x = x0; x <= x1; ++x) {
            // Distance in pixels; half a pixel either side of the edge blends.
            const float cover = std::clamp(0.5f - distances[static_cast<std::size_t>(x - x0)] * scale_, 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            eng::Rgba8& d = image_.at(x, y);
            const float a = sa * cover;
            // Opaque over anything: the blend below gives the colour itself, to the bit.
            if (a == 1.0f) {
                d = colour;
                continue;
            }
            // da is what the old pixel still contributes and out the new alpha. Dividing by out
            // keeps colours unmultiplied: an edge half covering a clear pixel keeps its full
            // colour, with alpha 0.5.
            const float da = d.a / 255.0f * (1.0f - a), out = a + da;
            if (!(out > 0.0f)) continue;
            const auto mix = [&](std::uint8_t s_c, std::uint8_t d_c) {
                return round_to_byte((s_c * a + d_c * da) / out);
            };
            d = {mix(colour.r, d.r), mix(colour.g, d.g), mix(colour.b, d.b), eng::unit_to_byte(out)};
        }
    }
}

// The line goes under the shape, so it shows outside it and the soft edge blends into the line,
// not the background. A translucent colour lets the line's colour show through.
void Canvas::outlined(const Shape& s, eng::Rgba8 colour, eng::Rgba8 line, float width) {
    fill(grow(s, width), line);
    fill(s, colour);
}

}  // namespace content
