/*
 * Checks the arguments, draws the app icon at the wanted size and shape, and writes it as a PNG.
 */
#include "apps/pounce/tools/icon_tool.h"

#include <charconv>

#include "content/pictures/app_icon.h"
#include "engine/render/png_writer.h"

namespace pounce {

namespace {
constexpr const char* kUsage =
    "usage: pounce icon SIZE FILE.png [maskable]   (SIZE from 16 to 1024; maskable: full bleed, for home screens)\n";
constexpr int kMinSize = 16;
constexpr int kMaxSize = 1024;
}  // namespace

int run_icon_tool(const std::vector<std::string>& args, std::ostream& err) {
    // 0 lies below kMinSize, so the one range check below also catches a wrong number of arguments
    // and a size that is not a number.
    int size = 0;
    const bool maskable = args.size() == 3 && args[2] == "maskable";
    if (args.size() == 2 || maskable) {
        const std::string& text = args[0];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        // from_chars stops quietly at the first character that is no digit, so `64px` would pass
        // as 64 without the test of `end`.
        if (ec != std::errc() || end != text.data() + text.size()) size = 0;
    }
    if (size < kMinSize || size > kMaxSize) {
        err << "pounce icon: expected a size and a file\n" << kUsage;
        return 2;
    }
    const content::IconShape shape = maskable ? content::IconShape::maskable : content::IconShape::round;
    if (!eng::write_png(content::app_icon(size, shape), args[1])) {
        err << "pounce icon: cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}

}  // namespace pounce
