#pragma once
// RGBA8 pixels, rows from the top, no padding between rows: textures, rendered text, frame copies.
// The byte order is R, G, B, A in memory (SDL_PIXELFORMAT_RGBA32).
#include <memory>
#include <vector>

#include "engine/render/color.h"

namespace eng {

class ClearTexels;

static_assert(sizeof(Rgba8) == 4, "pixels are read as packed bytes");

class Image {
public:
    Image() = default;
    // Throws std::invalid_argument for a negative size.
    Image(int width, int height, Rgba8 fill = {});
    // A copy may be written to: it starts without its original's clear texels.
    Image(const Image& other) : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}
    Image& operator=(const Image& other);
    Image(Image&&) = default;
    Image& operator=(Image&&) = default;
    ~Image() = default;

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

    // Works out which texels are clear, for drawing to pass over them (see clear_texels.h), when
    // enough are to be worth it. Call it once the pixels are final: the picture's owner promises
    // not to write to them again (fill() forgets it; writes through row() or at() would not).
    void keep_clear_texels();
    const ClearTexels* clear_texels() const { return clear_texels_.get(); }

    friend bool operator==(const Image& a, const Image& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
    std::shared_ptr<const ClearTexels> clear_texels_;
};

}  // namespace eng
