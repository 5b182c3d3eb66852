/*
 * Builds and clears a colour image and a depth buffer that match pixel for pixel.
 */
#include "engine/render/framebuffer.h"

#include <stdexcept>

#include "engine/render/fill_copies.h"

namespace eng {

namespace {

// Runs before Image allocates anything; a negative side passes here and Image's constructor throws
// for it.
Image checked_image(int width, int height) {
    if (width > Framebuffer::kMaxSide || height > Framebuffer::kMaxSide)
        throw std::invalid_argument("Framebuffer: side too large");
    return Image(width, height);
}

}  // namespace

// color_ must stay declared before depth_, which takes its size from it.
Framebuffer::Framebuffer(int width, int height)
    : color_(checked_image(width, height)),
      depth_(static_cast<std::size_t>(color_.width()) * static_cast<std::size_t>(color_.height()), 1.0f) {}

void Framebuffer::clear(Rgba8 colour, float depth) {
    color_.fill(colour);
    fill_by_copies(depth_.data(), depth_.size(), depth);
}

}  // namespace eng
