#pragma once
#include <string>
#include <vector>

namespace pounce {

// Opens the window and plays the shipped game; returns the process exit status.
int run_desktop(const std::vector<std::string>& args);

}  // namespace pounce
