#pragma once
// The shipped game as every front end sets it up: its scenes and content, the owner's stored
// options, the pictures to draw and the words.
#include <string>
#include <string_view>

#include "engine/render/frame_renderer.h"

namespace eng {
class World;
}

namespace pounce {

// Registers the scenes and content, then puts the owner's options in force from the first frame
// (a run may start in a play).
void setup_game(eng::World& w);
// The world's catch log pictures first, then the pictures drawn for the content.
eng::FrameRenderer::TextureLookup game_textures(eng::World& world);
// The game is closing or its page goes out of sight: the running play goes into the catch log.
void game_leaving(eng::World& world);
// The text of a translation code in the language the game shows; `fallback` before its tables are up.
std::string game_text(std::string_view code, std::string_view fallback);

}  // namespace pounce
