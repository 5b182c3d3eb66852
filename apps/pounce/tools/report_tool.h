#pragma once
// `pounce report [--prefs FILE] [--out FILE.png]`: the owner's catch log, as its screen shows it,
// in English on standard output and, with --out, as a picture to share.
#include <ostream>
#include <string>
#include <vector>

namespace pounce {

// Reads the catch log from the settings file (the desktop's own without --prefs; none yet when the
// file is missing, which is then not created). Exit status: 0, 1 when the picture cannot be written,
// 2 for bad arguments.
int run_report_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pounce
