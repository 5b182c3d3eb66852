/*
 * Turns the argument list into a DesktopOptions, starting from the struct's defaults and
 * overwriting a field for each option read. The first argument that does not fit ends the parse
 * with a message, so the caller gets a complete set or none.
 */
#include "apps/pounce/desktop/desktop_options.h"

#include "apps/pounce/parse_number.h"

namespace pounce {

namespace {

constexpr int kMaxSide = 16384;

// Splits at the first x, so 540x960 gives 540 and 960. A refused size may already have overwritten
// w or h; the caller then drops its options altogether.
bool parse_size(const std::string& v, int& w, int& h) {
    const auto x = v.find('x');
    return x != std::string::npos && parse_num(v.substr(0, x), w) && parse_num(v.substr(x + 1), h) && w >= 1 &&
           h >= 1 && w <= kMaxSide && h <= kMaxSide;
}

}  // namespace

std::optional<DesktopOptions> parse_desktop_options(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takes_value = a == "--screen" || a == "--scene" || a == "--platform" || a == "--language" ||
                                 a == "--prefs" || a == "--frames" || a == "--renderer";
        // The comma stores the message first; nullopt is what gets returned.
        if (!takes_value) return error = "unknown option " + a, std::nullopt;
        if (i + 1 >= args.size() || args[i + 1].empty()) return error = a + " needs a value", std::nullopt;
        // Steps past the value, whatever it looks like: "--scene --frames" names a scene
        // "--frames".
        const std::string& v = args[++i];
        if (a == "--screen") {
            if (!parse_size(v, o.width, o.height))
                return error = "--screen takes WxH with sides of 1 to 16384, e.g. 540x960", std::nullopt;
        } else if (a == "--scene") {
            o.scene = v;
        } else if (a == "--platform") {
            if (!eng::parse_platform(v, o.platform))
                return error = "--platform takes android, ios, linux, windows-editor or macos-editor", std::nullopt;
        } else if (a == "--language") {
            o.language = v;
        } else if (a == "--prefs") {
            o.prefs_file = v;
        } else if (a == "--renderer") {
            if (v != "auto" && v != "gpu" && v != "cpu")
                return error = "--renderer takes auto, gpu or cpu", std::nullopt;
            o.renderer = v;
        } else if (!parse_num(v, o.frames) || o.frames < 1) {
            // Zero is refused because in `frames` it stands for no limit.
            return error = "--frames takes a whole number of at least 1", std::nullopt;
        }
    }
    return o;
}

}  // namespace pounce
