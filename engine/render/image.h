#pragma once
// RGBA8 pixels, rows from the top, no padding between rows: textures, rendered text, frame copies.
// The byte order is R, G, B, A in memory (SDL_PIXELFORMAT_RGBA32).
#include <vector>

#include "engine/render/color.h"

namespace eng {

static_assert(sizeof(Rgba8) == 4, "pixels are read as packed bytes");

class Image {
public:
    Image() = default;
    // Throws std::invalid_argument for a negative size.
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Rgba8& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba8& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Rgba8* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Rgba8* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Rgba8* data() { return pixels_.data(); }
    const Rgba8* data() const { return pixels_.data(); }

    void fill(Rgba8 colour);

    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace eng
