#pragma once
// Text from a script or the command line, fit to quote in one message line: control and
// non-ASCII bytes print as \xNN, and a long text is cut.
#include <cstdio>
#include <string>
#include <string_view>

namespace pounce {

inline std::string printable(std::string_view text, std::size_t limit = 40) {
    std::string out;
    for (const char c : text.substr(0, limit)) {
        if (c >= ' ' && c <= '~') {
            out += c;
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
            out += code;
        }
    }
    return text.size() > limit ? out + "..." : out;
}

}  // namespace pounce
