#pragma once
// The grounds under the plays, painted in code as tiles that repeat without a seam: grass,
// a wooden floor, water, a meadow, a kitchen counter, the bird's lawn and the night yard.
// Each is calm on purpose: it shows texture at a glance, yet the creatures stay the strongest
// contrast on screen.
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace content {

// Every ground's picture name.
std::vector<std::string> ground_names();
// The tile of that name; an empty image for an unknown name.
eng::Image draw_ground(const std::string& name);

// The water's caustics sway through this many frames and start again; frame 0 is "ground_water".
constexpr int kWaterFrames = 24;
// The picture name of the water at `frame` (any whole number, counted round the loop).
std::string water_frame(int frame);

}  // namespace content
