/*
 * Paints a ground, a lighter disc and then the ladybug, each over the last.
 */
#include "content/pictures/app_icon.h"

#include "content/pictures/canvas.h"
#include "content/pictures/symbols.h"

namespace content {

eng::Image app_icon(int size, IconShape shape) {
    Canvas c(size, size);
    c.set_box(0.0f, 0.0f, static_cast<float>(size));
    const eng::Rgba8 ground{46, 94, 58, 255};
    if (shape == IconShape::maskable)
        c.fill(box({50, 50}, {50, 50}), ground);
    else
        c.fill(circle({50, 50}, 50), ground);
    c.fill(circle({50, 50}, 40), {120, 178, 96, 255});
    // At 64% of the side, the farthest leg tips land 36% from the middle, inside the 40% disc.
    c.set_box(size * 0.18f, size * 0.18f, size * 0.64f);
    symbols::ladybug(c);
    return c.take();
}

}  // namespace content
