// The pounce command: the headless simulator (`pounce sim`), the tools, and the desktop game,
// which it hands to its own program.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "apps/pounce/tools/csv_tool.h"
#include "apps/pounce/tools/icon_tool.h"
#include "apps/pounce/tools/report_tool.h"
#include "apps/pounce/tools/tables_tool.h"
#include "apps/pounce/window_handoff.h"

namespace {

constexpr const char* kUsage =
    "usage: pounce [--screen WxH] [--scene NAME] [--platform NAME] [--language NAME] [--prefs FILE] [--frames N]\n"
    "                              play the game in a window\n"
    "       pounce sim [--seed N] [--screen WxH] [--platform android|ios|linux|windows-editor|macos-editor]\n"
    "                  [--language NAME] [--fps N] [--prefs FILE] [--ads-latency S] [--ads-fail] SCRIPT\n"
    "       pounce report [--prefs FILE] [--out FILE.png]   the cat's catch log\n"
    "       pounce icon SIZE FILE.png [maskable]   the game's icon\n";

// The script part comes from script_help(), which prints the parser's own command table, so a verb
// added there shows up here without touching kUsage.
std::string usage() {
    return std::string(kUsage) + "script lines for pounce sim (# starts a comment):\n" + pounce::script_help();
}

// Returns 2 when the options are wrong or the script cannot be read, before any world is made;
// otherwise the status is whatever the runner reports.
int run_sim(const std::vector<std::string>& args) {
    // Help counts only as the sole argument; beside others it goes to parse_sim_options like any
    // other word.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usage();
        return 0;
    }
    std::string error;
    auto options = pounce::parse_sim_options(args, error);
    if (!options) {
        std::cerr << "pounce sim: " << error << "\n" << usage();
        return 2;
    }
    std::stringstream text;
    // A script named "-" is read from standard input up to its end.
    if (options->script == "-") {
        text << std::cin.rdbuf();
    } else {
        // Binary mode leaves line ends as they are; the parser splits on whitespace, so a carriage
        // return before the newline drops out there.
        std::ifstream file(options->script, std::ios::binary);
        // A folder opens as a file that reads empty: it would pass for an empty script.
        std::error_code ec;
        // The overload taking `ec` answers false instead of throwing when the path cannot be
        // examined.
        if (!file || std::filesystem::is_directory(options->script, ec)) {
            std::cerr << "pounce sim: cannot read " << options->script << "\n";
            return 2;
        }
        text << file.rdbuf();
    }
    pounce::SimRunner runner(*options, std::cout, pounce::product_game());
    const int status = runner.run(text.str());
    std::cout.flush();
    return status;
}

// The first word picks the tool, which gets the remaining words without its own name. Each test
// checks for an empty list before reading args[0].
int dispatch(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "sim") return run_sim({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "csv")
        return pounce::run_csv_tool({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!args.empty() && args[0] == "tables")
        return pounce::run_tables_tool({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!args.empty() && args[0] == "icon") return pounce::run_icon_tool({args.begin() + 1, args.end()}, std::cerr);
    if (!args.empty() && args[0] == "report")
        return pounce::run_report_tool({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usage();
        return 0;
    }
    // Everything else is meant for the window, including no arguments at all and a leading option
    // such as --screen.
    return pounce::hand_to_window(args);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return dispatch({argv + 1, argv + argc});
    } catch (const std::exception& e) {
        // A broken content record is refused at start, naming its gap: say so rather than abort.
        std::cout.flush();
        // Status 1 marks an exception, apart from the 2 that run_sim gives for bad options or an
        // unreadable script.
        std::cerr << "pounce: " << e.what() << "\n";
        return 1;
    }
}
