#pragma once
// The shipped translation tables, built into the program from content/localization/*.csv.
#include <string_view>
#include <vector>

namespace content {

struct EmbeddedTable {
    std::string_view language;
    // Where the table is edited, for messages about it.
    std::string_view file;
    std::string_view text;
};

// In the order the language switch cycles through: English first.
const std::vector<EmbeddedTable>& embedded_tables();

}  // namespace content
