#pragma once
// What a picture leaves uncovered of the window it is placed in: the bars beside a portrait
// frame, and the strips a shaken frame bares. Painting only these, rather than clearing the whole
// window under the frame, spares a pass over every pixel.
#include <SDL.h>

#include <vector>

namespace pounce {

// The parts of a `width` x `height` area outside `covered` (which may reach past the area's
// edges): at most four rectangles, none empty, none overlapping.
std::vector<SDL_Rect> uncovered(int width, int height, const SDL_Rect& covered);

}  // namespace pounce
