#pragma once
// The picture a whole surface shows: the game's frame in its area, black bars beside it.
#include "engine/render/image.h"
#include "engine/ui/screen_fit.h"

namespace eng {

// `frame` is of the fit's screen size.
Image surface_picture(const Image& frame, const ScreenFit& fit);

}  // namespace eng
