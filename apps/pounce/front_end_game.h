#pragma once
// What the window and the web page need of the game they play: its scenes and content, the scene
// it starts in, its pictures and its words.
#include <functional>
#include <string>

#include "apps/pounce/game_text.h"
#include "engine/render/frame_renderer.h"

namespace eng {
class World;
}

namespace pounce {

struct FrontEndGame {
    // Registers scenes and content in a fresh world.
    std::function<void(eng::World&)> setup;
    std::string start_scene;
    // Pictures for the frame renderer of a world; empty when the game has none.
    std::function<eng::FrameRenderer::TextureLookup(eng::World&)> textures;
    // Empty: the front end's own English words.
    GameText text;
    // The game is closing or its page goes out of sight: it keeps what it would lose. May be empty.
    std::function<void(eng::World&)> leaving;
};

}  // namespace pounce
