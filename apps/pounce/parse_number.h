#pragma once
// Whole-text number parsing for command-line values: "12" is 12, "12x" and "" are refused.
#include <charconv>
#include <string_view>

namespace pounce {

template <class T>
bool parse_num(std::string_view s, T& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

}  // namespace pounce
