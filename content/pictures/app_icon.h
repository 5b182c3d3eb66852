#pragma once
// The game's icon for home screens and browser tabs: a ladybug on the garden's green.
#include "engine/render/image.h"

namespace content {

enum class IconShape {
    // A disc on a clear square, for places that show the icon as it is (browser tabs, desktops).
    round,
    // Full bleed, for home screens that cut their own shape out of it: all that matters lies in
    // the central circle two fifths of the side in radius, which every such shape keeps.
    maskable,
};

eng::Image app_icon(int size, IconShape shape = IconShape::round);

}  // namespace content
