#pragma once
// The game in a desktop window: `pounce [options]`.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/frame_renderer.h"

namespace eng {
class World;
}

namespace pounce {

struct DesktopGame {
    // Registers scenes and content in a fresh world.
    std::function<void(eng::World&)> setup;
    std::string start_scene;
    // Pictures for the frame renderer of a world; empty when the game has none.
    std::function<eng::FrameRenderer::TextureLookup(eng::World&)> textures;
};

// Parses the options, opens the window and plays until the game or the owner quits (or, with
// --frames N, for N frames). Returns the exit status: 0, 2 for a bad command line, 1 when the
// window cannot be made.
int run_desktop_app(const std::vector<std::string>& args, const DesktopGame& game);

}  // namespace pounce
