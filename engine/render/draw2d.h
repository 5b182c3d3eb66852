#pragma once
// 2D drawing over the frame (UI): rectangles and images, alpha-blended, no depth.
// Coordinates are framebuffer pixels (see framebuffer.h).
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/framebuffer.h"
#include "engine/render/image.h"
#include "engine/render/rasterizer.h"

namespace eng {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

// The pixels whose centres lie inside, by the same top-left rule as triangles.
void fill_rect(Framebuffer& fb, const Rect& rect, Color color);

// Where the image's top-left, top-right, bottom-right and bottom-left corners land; any
// rotation, scale or shear is the caller's. uv picks the part of the image (0..1, y down).
using Quad = std::array<Vec2, 4>;
void draw_image(Framebuffer& fb, const Image& image, const Quad& corners, Color tint, Filter filter,
                const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
void draw_image(Framebuffer& fb, const Image& image, const Rect& dst, Color tint, Filter filter,
                const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});

// A rectangle with round corners of `radius` pixels, on the parallelogram whose top-left,
// top-right and bottom-left corners are corners[0], [1] and [3]; alpha-blended.
void fill_rounded_quad(Framebuffer& fb, const Quad& corners, float radius, Color color);

// The same drawings kept as triangles, to be drawn later (band by band, say). Images must outlive
// the list.
struct Triangle2d {
    std::array<ScreenVertex, 3> v;
    DrawState state;
};
using Triangles2d = std::vector<Triangle2d>;
void add_image(Triangles2d& out, const Image& image, const Quad& corners, Color tint, Filter filter,
               const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
void add_image(Triangles2d& out, const Image& image, const Rect& dst, Color tint, Filter filter,
               const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
void add_rounded_quad(Triangles2d& out, const Quad& corners, float radius, Color color);
// Draws the rows [row_begin, row_end) of the list, in order.
void draw_triangles(Framebuffer& fb, const Triangles2d& triangles, int row_begin, int row_end);

}  // namespace eng
