/*
 * Turns the simulator's argument list into a SimOptions in one walk from left to right. The
 * struct's defaults stand for options that are left out, and an option given twice keeps its last
 * value. The first bad argument ends the walk: the comma in those returns sets `error` first and
 * then yields nullopt.
 */
#include "apps/pounce/sim/sim_options.h"

#include <cmath>

#include "apps/pounce/parse_number.h"

namespace pounce {

std::optional<SimOptions> parse_sim_options(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    bool have_script = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` onto the value, so that the loop does not read it again as an option: with
        // `--seed 7` at index 0, `i` ends at 1 and the loop goes on at 2. The value is taken
        // whatever it looks like, so `--language --fps` makes `--fps` the language.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--seed") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!parse_num(*v, o.seed)) return error = "--seed takes a whole number", std::nullopt;
        } else if (a == "--screen") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            const auto x = v->find('x');
            // The test for a missing x comes first, so the text is cut only where there is one:
            // 1080x1920 gives 1080 and 1920.
            if (x == std::string::npos || !parse_num(v->substr(0, x), o.width) ||
                !parse_num(v->substr(x + 1), o.height) || o.width < 1 || o.height < 1 || o.width > 16384 ||
                o.height > 16384)
                return error = "--screen takes WxH, e.g. 1080x1920", std::nullopt;
        } else if (a == "--platform") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!eng::parse_platform(*v, o.platform))
                return error = "--platform takes android, ios, linux, windows-editor or macos-editor", std::nullopt;
        } else if (a == "--language") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.language = *v;
        } else if (a == "--fps") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!parse_num(*v, o.fps) || o.fps < 1 || o.fps > 1000)
                return error = "--fps takes 1 to 1000", std::nullopt;
        } else if (a == "--prefs") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.prefs_file = *v;
        } else if (a == "--ads-latency") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // NaN needs the isfinite test, since NaN < 0 is false and would pass the range check.
            if (!parse_num(*v, o.ads_latency) || !std::isfinite(o.ads_latency) || o.ads_latency < 0)
                return error = "--ads-latency takes seconds of at least 0", std::nullopt;
        } else if (a == "--ads-fail") {
            o.ads_fail = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return error = "unknown option " + a, std::nullopt;
        } else {
            if (have_script) return error = "only one script may be given", std::nullopt;
            o.script = a;
            have_script = true;
        }
    }
    // The default script name is not enough; the flag tells a named script from none.
    if (!have_script) return error = "a script file (or - for standard input) is needed", std::nullopt;
    return o;
}

}  // namespace pounce
