#include "engine/render/image.h"

#include <stdexcept>

#include "engine/render/fill_copies.h"

namespace eng {

Image::Image(int width, int height, Rgba8 fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("Image: negative size");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void Image::fill(Rgba8 colour) { fill_by_copies(pixels_.data(), pixels_.size(), colour); }

}  // namespace eng
