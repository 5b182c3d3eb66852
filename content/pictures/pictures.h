#pragma once
// The game's pictures, drawn in code: menu and play-screen icons, effects, panels. Each is made
// the first time it is asked for and kept for the run.
#include <string>
#include <vector>

#include "engine/render/frame_renderer.h"

namespace content {

eng::FrameRenderer::TextureLookup texture_lookup();
// Every picture name the lookup knows.
std::vector<std::string> picture_names();
// The named picture (not a ground) painted anew, outside the lookup's store; empty if unknown.
eng::Image paint_picture(const std::string& name);
// The play screen's hold ring, one picture a step from the first sliver to the full ring.
std::vector<std::string> hold_ring_pictures();

}  // namespace content
