#include "apps/pounce/product_game.h"

#include <iostream>

#include "content/content.h"
#include "engine/core/world.h"

namespace pounce {

SimGame product_game() {
    SimGame g;
    g.setup = [](eng::World& w) { content::register_all(w); };
    return g;
}

int run_desktop(const std::vector<std::string>&) {
    std::cout << "Pounce: no playable scene is built yet. Try `pounce sim SCRIPT` or run the tests.\n";
    return 0;
}

}  // namespace pounce
