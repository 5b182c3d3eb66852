/*
 * Blends pictures onto a frame in list order, so later ones cover earlier ones, clipping each to
 * the frame.
 */
#include "engine/render/layer.h"

#include <algorithm>

namespace eng {

namespace {

// Adding 127 rounds to nearest: 200 over 100 at alpha 128 gives 38427 / 255 = 150.
std::uint8_t over(std::uint8_t src, std::uint8_t dst, int alpha) {
    return static_cast<std::uint8_t>((src * alpha + dst * (255 - alpha) + 127) / 255);
}

}  // namespace

void draw_layers(Image& frame, std::span<const Layer> layers) {
    for (const Layer& l : layers) {
        const Image& img = *l.image;
        // A layer at x = -5 starts at frame column 0, reading its own column 5.
        const int y0 = std::max(0, l.y), y1 = std::min(frame.height(), l.y + img.height());
        const int x0 = std::max(0, l.x), x1 = std::min(frame.width(), l.x + img.width());
        for (int y = y0; y < y1; ++y) {
            const Rgba8* src = img.row(y - l.y);
            Rgba8* dst = frame.row(y);
            for (int x = x0; x < x1; ++x) {
                const Rgba8 s = src[x - l.x];
                Rgba8& d = dst[x];
                // Blending 255 into alpha keeps an opaque frame opaque.
                d = {over(s.r, d.r, s.a), over(s.g, d.g, s.a), over(s.b, d.b, s.a), over(255, d.a, s.a)};
            }
        }
    }
}

}  // namespace eng
