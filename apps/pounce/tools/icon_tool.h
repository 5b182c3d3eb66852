#pragma once
// `pounce icon SIZE FILE.png [maskable]`: the game's icon, SIZE pixels square, for the web page's
// manifest: round, or with `maskable` full bleed for home screens that cut their own shape.
#include <ostream>
#include <string>
#include <vector>

namespace pounce {

// Exit status: 0, 1 when the file cannot be written, 2 for bad arguments.
int run_icon_tool(const std::vector<std::string>& args, std::ostream& err);

}  // namespace pounce
