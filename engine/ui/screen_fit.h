#pragma once
// The game is portrait. On a surface (a window, a browser canvas, a simulated screen) wider than
// 3:4 it runs in the largest centred area of that shape, with bars beside it; on a narrower
// surface it has the whole of it. Front ends give the game the area's size as its screen and
// move what lands on the surface into the area.
#include <optional>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/device/screen.h"

namespace eng {

// The game's part of a surface: `x` pixels from its left edge, the full height.
struct ScreenArea {
    int x = 0;
    int width = 0;
    int height = 0;
};

ScreenArea portrait_area(Screen surface);

class ScreenFit {
public:
    explicit ScreenFit(Screen surface = {}) { set_surface(surface); }

    void set_surface(Screen surface);
    Screen surface() const { return surface_; }
    ScreenArea area() const { return area_; }
    // The game's screen: the area's size.
    Screen screen() const { return {area_.width, area_.height}; }

    // Surface pixels and screen pixels, both with the origin at the bottom left; none for a
    // pixel on a bar.
    std::optional<Vec2> to_screen(Vec2 surface_pixel) const;
    Vec2 to_surface(Vec2 screen_pixel) const;
    // Moves a frame's touches and mouse into the game's screen. A touch or click on a bar is not
    // the game's: it is dropped.
    void map(Input& in) const;

private:
    Screen surface_;
    ScreenArea area_;
};

}  // namespace eng
