/*
 * Computes the game's portrait area within a surface and shifts positions between the two; only x
 * changes, as the area has the full height.
 */
#include "engine/ui/screen_fit.h"

#include <algorithm>

namespace eng {

ScreenArea portrait_area(Screen surface) {
    const int height = std::max(1, surface.height);
    // A 1600 by 1000 surface gives width 750 at x 425; one 600 wide is used whole, at x 0.
    const int width = std::clamp(height * 3 / 4, 1, std::max(1, surface.width));
    return {(std::max(1, surface.width) - width) / 2, width, height};
}

void ScreenFit::set_surface(Screen surface) {
    surface_ = surface;
    area_ = portrait_area(surface);
}

std::optional<Vec2> ScreenFit::to_screen(Vec2 surface_pixel) const {
    const Vec2 p{surface_pixel.x - static_cast<float>(area_.x), surface_pixel.y};
    const bool bars = area_.width < surface_.width;
    // Without bars, positions beyond the sides pass through.
    if (bars && (p.x < 0.0f || p.x >= static_cast<float>(area_.width))) return std::nullopt;
    return p;
}

Vec2 ScreenFit::to_surface(Vec2 screen_pixel) const {
    return {screen_pixel.x + static_cast<float>(area_.x), screen_pixel.y};
}

void ScreenFit::map(Input& in) const {
    std::vector<Touch> kept;
    for (const Touch& t : in.touches)
        if (auto p = to_screen(t.position)) kept.push_back({t.finger, *p});
    in.touches = std::move(kept);
    // Must come before the shift below, because to_screen expects a surface position.
    if (!to_screen(in.mouse_position)) in.mouse_down = in.mouse_held = false;
    in.mouse_position.x -= static_cast<float>(area_.x);
}

}  // namespace eng
