#pragma once
// The game in a desktop window: `pounce [options]`.
#include <string>
#include <vector>

#include "apps/pounce/front_end_game.h"

namespace pounce {

// Parses the options, opens the window and plays until the game or the owner quits (or, with
// --frames N, for N frames). Returns the exit status: 0, 2 for a bad command line, 1 when the
// window cannot be made.
int run_desktop_app(const std::vector<std::string>& args, const FrontEndGame& game);

}  // namespace pounce
