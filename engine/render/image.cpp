/*
 * Manages pixel storage, and drops the clear-texel record when copy assignment or fill replaces
 * the pixels it described.
 */
#include "engine/render/image.h"

#include <stdexcept>

#include "engine/render/clear_texels.h"
#include "engine/render/fill_copies.h"

namespace eng {

Image::Image(int width, int height, Rgba8 fill) : width_(width), height_(height) {
    // Must precede the casts below, which would turn -1 into a huge count.
    if (width < 0 || height < 0) throw std::invalid_argument("Image: negative size");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Image& Image::operator=(const Image& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        // Self-assignment skips this, as its pixels have not changed.
        clear_texels_.reset();
    }
    return *this;
}

void Image::fill(Rgba8 colour) {
    clear_texels_.reset();
    fill_by_copies(pixels_.data(), pixels_.size(), colour);
}

void Image::keep_clear_texels() {
    // Below this share the test a pixel costs more than the samples it saves.
    constexpr double kWorthIt = 0.25;
    auto clear = std::make_shared<const ClearTexels>(*this);
    // A share of exactly 0.25 is kept; a lower one also drops any earlier record.
    clear_texels_ = clear->clear_share() >= kWorthIt ? std::move(clear) : nullptr;
}

}  // namespace eng
