#include "engine/render/draw2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_ops.h"

namespace eng {

namespace {

// First pixel index whose centre is at or past v, clamped to [0, limit]; NaN reads as 0.
int first_centre_at(float v, int limit) {
    const float c = std::ceil(v - 0.5f);
    if (!(c > 0.0f)) return 0;
    return c >= static_cast<float>(limit) ? limit : static_cast<int>(c);
}

}  // namespace

void fill_rect(Framebuffer& fb, const Rect& rect, Color color) {
    // A negative size spans the other way, as the same rectangle drawn as triangles does.
    const float left = std::min(rect.x, rect.x + rect.width), right = std::max(rect.x, rect.x + rect.width);
    const float top = std::min(rect.y, rect.y + rect.height), bottom = std::max(rect.y, rect.y + rect.height);
    const int x0 = first_centre_at(left, fb.width());
    const int x1 = first_centre_at(right, fb.width());
    const int y0 = first_centre_at(top, fb.height());
    const int y1 = first_centre_at(bottom, fb.height());
    const detail::Pixel src = detail::packed(to_rgba8(color));
    for (int y = y0; y < y1; ++y) {
        Rgba8* row = fb.color().row(y);
        for (int x = x0; x < x1; ++x) detail::store(row + x, detail::blend_pixel(detail::load(row + x), src, Blend::alpha));
    }
}

void draw_image(Framebuffer& fb, const Image& image, const Quad& corners, Color tint, Filter filter,
                const Rect& uv) {
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                         {uv.x, uv.y + uv.height}};
    ScreenVertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = {corners[i], 0.0f, tint, uvs[i]};
    DrawState state;
    state.blend = Blend::alpha;
    state.texture = &image;
    state.filter = filter;
    draw_triangle(fb, {q[0], q[1], q[2]}, state);
    draw_triangle(fb, {q[0], q[2], q[3]}, state);
}

void draw_image(Framebuffer& fb, const Image& image, const Rect& dst, Color tint, Filter filter, const Rect& uv) {
    const float x1 = dst.x + dst.width;
    const float y1 = dst.y + dst.height;
    draw_image(fb, image, Quad{Vec2{dst.x, dst.y}, Vec2{x1, dst.y}, Vec2{x1, y1}, Vec2{dst.x, y1}}, tint, filter,
               uv);
}

}  // namespace eng
