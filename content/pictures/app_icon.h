#pragma once
// The game's icon for home screens and browser tabs: a ladybug on the garden's green.
#include "engine/render/image.h"

namespace content {

eng::Image app_icon(int size);

}  // namespace content
