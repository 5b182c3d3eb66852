#pragma once
// A picture shown over the game's frame, at a place in frame pixels (origin top left).
#include <span>

#include "engine/render/image.h"

namespace eng {

struct Layer {
    const Image* image = nullptr;
    int x = 0;
    int y = 0;
    friend bool operator==(const Layer&, const Layer&) = default;
};

// Blends the layers over the frame in order, by their alpha, as the window's renderer does.
void draw_layers(Image& frame, std::span<const Layer> layers);

}  // namespace eng
