/*
 * Draws 2D shapes by two routes. Plain rectangles are blended straight into the frame's rows,
 * while images and rounded quads are broken into triangles by shared templates that hand each one
 * to an emit callback. That callback either rasterises at once or appends to a list, so immediate
 * and deferred drawing get the same geometry and state. A deferred list is later replayed in
 * order, limited to a range of rows.
 */
#include "engine/render/draw2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_ops.h"

namespace eng {

namespace {

// First pixel index whose centre is at or past v, clamped to [0, limit]; NaN reads as 0.
int first_centre_at(float v, int limit) {
    // Pixel i has its centre at i + 0.5, so v = 2.5 gives 2 and v = 2.6 gives 3. The limits are
    // tested while the value is still a float, because casting one too large for an int is
    // undefined.
    const float c = std::ceil(v - 0.5f);
    if (!(c > 0.0f)) return 0;
    return c >= static_cast<float>(limit) ? limit : static_cast<int>(c);
}

}  // namespace

void fill_rect(Framebuffer& fb, const Rect& rect, Color color) {
    // A negative size spans the other way, as the same rectangle drawn as triangles does.
    const float left = std::min(rect.x, rect.x + rect.width), right = std::max(rect.x, rect.x + rect.width);
    const float top = std::min(rect.y, rect.y + rect.height), bottom = std::max(rect.y, rect.y + rect.height);
    // The end indices are exclusive: a rectangle from 2.5 to 5.5 covers pixels 2, 3 and 4. Two
    // rectangles meeting at 5.5 share no column, so a translucent pair shows no darker seam.
    const int x0 = first_centre_at(left, fb.width());
    const int x1 = first_centre_at(right, fb.width());
    const int y0 = first_centre_at(top, fb.height());
    const int y1 = first_centre_at(bottom, fb.height());
    const detail::Pixel src = detail::packed(to_rgba8(color));
    for (int y = y0; y < y1; ++y) {
        Rgba8* row = fb.color().row(y);
        for (int x = x0; x < x1; ++x)
            detail::store(row + x, detail::blend_pixel(detail::load(row + x), src, Blend::alpha));
    }
}

namespace {

// Each drawing as triangles handed to emit(vertices, state), in drawing order.
template <class Emit>
void image_triangles(const Image& image, const Quad& corners, Color tint, Filter filter, const Rect& uv, Emit emit) {
    // Listed in the same order as the corners, clockwise from the top left, so uvs[i] belongs to
    // corners[i]. quad_of builds its corners in that order too.
    const Vec2 uvs[4] = {
        {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
    ScreenVertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = {corners[i], 0.0f, tint, uvs[i]};
    DrawState state;
    state.blend = Blend::alpha;
    state.texture = &image;
    state.filter = filter;
    // Both halves use the very same q[0] and q[2], so their common diagonal matches exactly.
    emit({q[0], q[1], q[2]}, state);
    emit({q[0], q[2], q[3]}, state);
}

Quad quad_of(const Rect& dst) {
    const float x1 = dst.x + dst.width;
    const float y1 = dst.y + dst.height;
    return {Vec2{dst.x, dst.y}, Vec2{x1, dst.y}, Vec2{x1, y1}, Vec2{dst.x, y1}};
}

template <class Emit>
void rounded_quad_triangles(const Quad& corners, float radius, Color color, Emit emit) {
    constexpr int kArcSteps = 6;
    constexpr float kHalfPi = 1.57079632679f;
    const Vec2 u = corners[1] - corners[0], v = corners[3] - corners[0];
    const float w = glm::length(u), h = glm::length(v);
    // An empty or NaN side ends here, before the divisions that make the unit vectors.
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    const Vec2 ux = u / w, vy = v / h;
    // At most half the shorter side, so neighbouring arcs cannot overlap: on a 40 by 20 quad a
    // radius of 30 becomes 10 and the short ends turn into half circles.
    const float r = std::clamp(radius, 0.0f, 0.5f * std::min(w, h));
    // Corner centres in the rectangle's own pixels, clockwise from the top left.
    const Vec2 centres[4] = {{r, r}, {w - r, r}, {w - r, h - r}, {r, h - r}};
    std::array<ScreenVertex, 4 * (kArcSteps + 1)> ring;
    std::size_t k = 0;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kArcSteps; ++i) {
            // Each corner sweeps a quarter turn. With y down, the top left one starts at pi,
            // pointing left, and ends at 3/2 pi, pointing up; the next corner starts at that
            // angle, so the ring runs clockwise without crossing itself.
            const float a = kHalfPi * (static_cast<float>(c) + 2.0f + static_cast<float>(i) / kArcSteps);
            const Vec2 local = centres[c] + r * Vec2(std::cos(a), std::sin(a));
            // Moves the point from the rectangle's own axes to the frame along the unit edge
            // vectors, which is how the corners follow a rotated quad.
            ring[k++] = {corners[0] + ux * local.x + vy * local.y, 0.0f, color, {0, 0}};
        }
    const ScreenVertex middle{corners[0] + ux * (0.5f * w) + vy * (0.5f * h), 0.0f, color, {0, 0}};
    DrawState state;
    state.blend = Blend::alpha;
    // A fan: shared edges draw each pixel once, so the blend never doubles.
    for (std::size_t i = 0; i < ring.size(); ++i) emit({middle, ring[i], ring[(i + 1) % ring.size()]}, state);
}

auto drawer(Framebuffer& fb) {
    return [&fb](const std::array<ScreenVertex, 3>& v, const DrawState& state) { draw_triangle(fb, v, state); };
}

// Stores vertices and state by value, but the state holds only a pointer to the image.
auto adder(Triangles2d& out) {
    return [&out](const std::array<ScreenVertex, 3>& v, const DrawState& state) { out.push_back({v, state}); };
}

}  // namespace

void draw_image(Framebuffer& fb, const Image& image, const Quad& corners, Color tint, Filter filter, const Rect& uv) {
    image_triangles(image, corners, tint, filter, uv, drawer(fb));
}

void draw_image(Framebuffer& fb, const Image& image, const Rect& dst, Color tint, Filter filter, const Rect& uv) {
    image_triangles(image, quad_of(dst), tint, filter, uv, drawer(fb));
}

void fill_rounded_quad(Framebuffer& fb, const Quad& corners, float radius, Color color) {
    rounded_quad_triangles(corners, radius, color, drawer(fb));
}

void add_image(Triangles2d& out, const Image& image, const Quad& corners, Color tint, Filter filter, const Rect& uv) {
    image_triangles(image, corners, tint, filter, uv, adder(out));
}

void add_image(Triangles2d& out, const Image& image, const Rect& dst, Color tint, Filter filter, const Rect& uv) {
    image_triangles(image, quad_of(dst), tint, filter, uv, adder(out));
}

void add_rounded_quad(Triangles2d& out, const Quad& corners, float radius, Color color) {
    rounded_quad_triangles(corners, radius, color, adder(out));
}

// Works on a copy of each state, so the list stays unchanged and can be replayed for another band.
// Keeping the list's order matters because blending depends on what is already in the frame.
void draw_triangles(Framebuffer& fb, const Triangles2d& triangles, int row_begin, int row_end) {
    for (const Triangle2d& t : triangles) {
        DrawState state = t.state;
        state.row_begin = row_begin;
        state.row_end = row_end;
        draw_triangle(fb, t.v, state);
    }
}

}  // namespace eng
