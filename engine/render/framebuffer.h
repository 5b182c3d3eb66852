#pragma once
// The render target: a colour image and a float depth buffer of the same size.
// Pixel coordinates run x right and y down from the top-left corner of the top-left pixel;
// pixel centres sit at +0.5. (Engine screen positions are y-up: fb_y = height - screen_y.)
#include <vector>

#include "engine/render/image.h"

namespace eng {

class Framebuffer {
public:
    // Sides above this would overflow the rasterizer's fixed-point edge maths.
    static constexpr int kMaxSide = 16384;

    Framebuffer() = default;
    // Throws std::invalid_argument for a negative size or a side above kMaxSide.
    Framebuffer(int width, int height);

    int width() const { return color_.width(); }
    int height() const { return color_.height(); }

    // Depth runs from 0 (near) to 1 (far); the usual clear depth is 1.
    void clear(Rgba8 colour, float depth = 1.0f);

    Image& color() { return color_; }
    const Image& color() const { return color_; }
    float* depth_row(int y) { return depth_.data() + static_cast<std::size_t>(y) * width(); }
    const float* depth_row(int y) const { return depth_.data() + static_cast<std::size_t>(y) * width(); }
    float depth_at(int x, int y) const { return depth_[static_cast<std::size_t>(y) * width() + x]; }

private:
    Image color_;
    std::vector<float> depth_;
};

}  // namespace eng
