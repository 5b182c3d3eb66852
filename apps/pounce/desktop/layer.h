#pragma once
// A picture shown over the game's frame, at a place in frame pixels (origin top left).
#include "engine/render/image.h"

namespace pounce {

struct Layer {
    const eng::Image* image = nullptr;
    int x = 0;
    int y = 0;
};

}  // namespace pounce
