/*
 * Checks the size and file name, then draws the app icon at that size and writes it as a PNG.
 */
#include "apps/pounce/tools/icon_tool.h"

#include <charconv>

#include "content/pictures/app_icon.h"
#include "engine/render/png_writer.h"

namespace pounce {

namespace {
constexpr const char* kUsage = "usage: pounce icon SIZE FILE.png   (SIZE from 16 to 1024)\n";
constexpr int kMinSize = 16;
constexpr int kMaxSize = 1024;
}  // namespace

int run_icon_tool(const std::vector<std::string>& args, std::ostream& err) {
    // Zero lies below the smallest size, so it also stands for a wrong argument count or an
    // unreadable number.
    int size = 0;
    if (args.size() == 2) {
        const std::string& text = args[0];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The whole argument must be digits: "64px" stops at the 'p' and is refused.
        if (ec != std::errc() || end != text.data() + text.size()) size = 0;
    }
    if (size < kMinSize || size > kMaxSize) {
        err << "pounce icon: expected a size and a file\n" << kUsage;
        return 2;
    }
    if (!eng::write_png(content::app_icon(size), args[1])) {
        err << "pounce icon: cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}

}  // namespace pounce
