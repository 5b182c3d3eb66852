#pragma once
// `pounce csv FILE`: the table as the game reads it, one JSON object a row.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pounce {

// Each row as {"NAME": ["int", N] | ["float", X] | ["text", "..."], ...}, keys in column order.
std::vector<std::string> csv_json_lines(std::string_view text);
// Exit status: 0, or 2 when the file cannot be read.
int run_csv_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pounce
