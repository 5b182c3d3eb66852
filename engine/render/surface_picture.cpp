/*
 * Copies the frame into a black surface-sized picture at the fit's horizontal offset, or returns
 * it unchanged when the sizes already match.
 */
#include "engine/render/surface_picture.h"

#include <algorithm>

namespace eng {

Image surface_picture(const Image& frame, const ScreenFit& fit) {
    const Screen s = fit.surface();
    if (s.width == frame.width() && s.height == frame.height()) return frame;
    Image out(s.width, s.height, Rgba8{0, 0, 0, 255});
    const int x = fit.area().x;
    // Trims the row copy at the surface's right edge; rows start at the top, with no vertical
    // offset.
    const int w = std::min(frame.width(), s.width - x);
    for (int y = 0; y < std::min(frame.height(), s.height); ++y) std::copy_n(frame.row(y), w, out.row(y) + x);
    return out;
}

}  // namespace eng
