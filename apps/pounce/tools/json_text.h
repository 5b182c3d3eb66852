#pragma once
// JSON string literals for the table tools.
#include <string>
#include <string_view>

namespace pounce {

// `text` in double quotes, with quotes, backslashes and control characters escaped; other bytes as they are.
std::string json_string(std::string_view text);

}  // namespace pounce
