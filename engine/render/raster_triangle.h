#pragma once
// The scan converter behind every triangle: vertices already in framebuffer pixels.
#include "engine/render/framebuffer.h"
#include "engine/render/rasterizer.h"

namespace eng::detail {

// Pixel position, depth, and q = 1/w for perspective-correct attributes (1 for screen-space input).
// Positions must lie within kGuardPixels of the origin.
struct RasterVertex {
    float x, y, z, q;
    Color color;
    Vec2 uv;
};

inline constexpr float kGuardPixels = 32768.0f;

void rasterize_triangle(Framebuffer& fb, const RasterVertex& v0, const RasterVertex& v1, const RasterVertex& v2,
                        const DrawState& state);

}  // namespace eng::detail
