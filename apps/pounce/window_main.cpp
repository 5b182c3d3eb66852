// pounce-window: the game in a window, as `pounce` with no tool named hands it over.
#include <exception>
#include <iostream>

#include "apps/pounce/product_window.h"

int main(int argc, char** argv) {
    try {
        return pounce::run_desktop({argv + 1, argv + argc});
    } catch (const std::exception& e) {
        // A broken content record is refused at start, naming its gap: say so rather than abort.
        std::cout.flush();
        std::cerr << "pounce: " << e.what() << "\n";
        return 1;
    }
}
