#pragma once
// The window is its own program, `pounce-window` beside `pounce`, so that the simulator and the
// tools start without loading SDL and the libraries behind it.
#include <string>
#include <vector>

namespace pounce {

// Runs the window's program with `args` in this process's place. Returns only when it cannot be
// run: the exit status after saying why.
int hand_to_window(const std::vector<std::string>& args);

}  // namespace pounce
