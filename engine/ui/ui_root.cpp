/*
 * Converts between screen pixels and UI units; both scales are worked out from the current screen
 * on each call, so nothing needs refreshing when it changes.
 */
#include "engine/ui/ui_root.h"

#include <cmath>

#include "engine/core/platform.h"
#include "engine/core/world.h"

namespace eng {

const Screen& UIRoot::screen() const { return world().platform().screen; }

int UIRoot::active_height() const {
    const Screen& s = screen();
    // With the default width of 2000, a 1000 by 500 screen gives 1000 units. The floor of 1 keeps
    // pixels_per_unit_y from dividing by zero.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(manual_width_) * s.height / s.width)));
}

float UIRoot::pixels_per_unit_x() const {
    return static_cast<float>(screen().width) / static_cast<float>(manual_width_);
}

float UIRoot::pixels_per_unit_y() const {
    return static_cast<float>(screen().height) / static_cast<float>(active_height());
}

Vec2 UIRoot::to_screen(Vec2 ui) const {
    const Screen& s = screen();
    return {static_cast<float>(s.width) * 0.5f + ui.x * pixels_per_unit_x(),
            static_cast<float>(s.height) * 0.5f + ui.y * pixels_per_unit_y()};
}

Vec2 UIRoot::to_ui(Vec2 pixel) const {
    const Screen& s = screen();
    return {(pixel.x - static_cast<float>(s.width) * 0.5f) / pixels_per_unit_x(),
            (pixel.y - static_cast<float>(s.height) * 0.5f) / pixels_per_unit_y()};
}

Vec2 UIRoot::ui_position(const Node& n) const {
    // Going through the root's inverse transform undoes its own placement and scale; depth is then
    // dropped.
    const Vec3 p = node().inverse_transform_point(n.position());
    return {p.x, p.y};
}

}  // namespace eng
