#pragma once
// The picture a whole surface shows: the game's frame in its area, black bars beside it.
#include "engine/device/screen_fit.h"
#include "engine/render/image.h"

namespace eng {

// `frame` is of the fit's screen size.
Image surface_picture(const Image& frame, const ScreenFit& fit);

}  // namespace eng
