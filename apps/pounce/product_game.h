#pragma once
#include "apps/pounce/sim/sim_game.h"

namespace pounce {

// The game as shipped: its scenes, content and read-outs.
SimGame product_game();

}  // namespace pounce
