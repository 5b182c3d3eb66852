#pragma once
#include <string>
#include <vector>

#include "apps/pounce/sim/sim_game.h"

namespace pounce {

// The game as shipped: its scenes, content and read-outs.
SimGame product_game();
// Opens the window and plays; returns the process exit status.
int run_desktop(const std::vector<std::string>& args);

}  // namespace pounce
