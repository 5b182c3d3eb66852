#pragma once
// Deterministic software triangles: fixed-point edges (1/256 px), top-left fill rule, so triangles
// sharing an edge draw each pixel once. Clip-space triangles are clipped to the near and far planes
// (and a wide guard band), so geometry passing behind the camera draws correctly.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/framebuffer.h"
#include "engine/render/image.h"

namespace eng {

class DepthTiles;

enum class Blend {
    none,   // overwrite
    alpha,  // source over destination by source alpha
    add,    // destination plus source times source alpha, saturating
};

enum class Filter { nearest, bilinear };

// Which triangles to drop, by the winding the viewer sees on screen.
enum class Cull { none, clockwise, counter_clockwise };

struct DrawState {
    bool depth_test = false;  // a fragment passes when its depth is below the stored one
    bool depth_write = false;
    Blend blend = Blend::none;
    Cull cull = Cull::none;
    // Modulated by the vertex colour. UV (0, 0) is the image's top-left corner; edges clamp.
    const Image* texture = nullptr;
    Filter filter = Filter::nearest;
    // Off: clip-space attributes interpolate linearly on screen, which is cheaper and looks the
    // same on triangles too small for the perspective to bend their shading.
    bool perspective_correct = true;
    // Only framebuffer rows in [row_begin, row_end) are drawn: a band of the frame. A pixel's
    // value never depends on where the band starts, so bands drawn apart match one whole draw.
    int row_begin = 0;
    int row_end = std::numeric_limits<int>::max();
    // With the depth test on: the drawn depth, coarsely, for rows within its own; triangles it
    // shows wholly hidden are skipped.
    DepthTiles* coarse_depth = nullptr;
};

// Clip space as glm's default projections give it: visible where -w <= x, y, z <= w.
// NDC y = +1 is the top row; NDC z maps to depth (z + 1) / 2.
struct ClipVertex {
    glm::vec4 pos{0.0f, 0.0f, 0.0f, 1.0f};
    Color color;
    Vec2 uv{0.0f, 0.0f};
};

// Framebuffer pixels (see framebuffer.h) and depth; attributes interpolate linearly on screen.
struct ScreenVertex {
    Vec2 pos{0.0f, 0.0f};
    float depth = 0.0f;
    Color color;
    Vec2 uv{0.0f, 0.0f};
};

// Colour and UV are interpolated perspective-correctly. A triangle with a non-finite value is skipped.
void draw_triangle(Framebuffer& fb, const std::array<ClipVertex, 3>& v, const DrawState& state);

// A clip-space vertex checked and projected once for all the triangles that share it.
struct ProjectedVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f, q = 0.0f;  // framebuffer pixels, depth, 1/w
    std::uint8_t outside = 0;                      // a bit per clip plane the vertex lies outside
    bool finite = false;
};
// Draws each triangle (three indices into `vertices`) exactly as draw_triangle would, projecting
// each vertex once however many triangles share it. `scratch` is reused from call to call.
// `used`, when given, is 0 for each vertex that only triangles missing the band's rows share:
// those are neither projected nor drawn.
void draw_indexed(Framebuffer& fb, std::span<const ClipVertex> vertices,
                  std::span<const std::array<std::uint16_t, 3>> triangles, const DrawState& state,
                  std::vector<ProjectedVertex>& scratch, const std::uint8_t* used = nullptr);
// A triangle with a non-finite value is skipped; far-off vertices are clipped, never overflow.
void draw_triangle(Framebuffer& fb, const std::array<ScreenVertex, 3>& v, const DrawState& state);

}  // namespace eng
