/*
 * Prints a table as JSON, using the game's own CSV reader so that the types shown are those the
 * game gets. The reader's rows are looked up by name, so the header is split separately to fix the
 * order of the keys. Each value carries its type, which tells the text "7" from the number 7.
 */
#include "apps/pounce/tools/csv_tool.h"

#include <optional>
#include <unordered_set>
#include <variant>

#include "apps/pounce/tools/json_text.h"
#include "apps/pounce/tools/read_text_file.h"
#include "engine/core/format.h"
#include "game/localization/CSVReader.h"
#include "game/localization/csv_split.h"

namespace pounce {

namespace {

std::string json_value(const CSVValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "[\"text\", " + json_string(*text) + "]";
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return "[\"int\", " + std::to_string(*integer) + "]";
    return "[\"float\", " + eng::format_number(std::get<float>(value)) + "]";
}

// Column names in header order, each once: a repeated name holds the later column's value.
std::vector<std::string> column_order(std::string_view text) {
    std::vector<std::string> names;
    // These views point into the caller's text, not into the temporary lists of the loop, so they
    // stay valid throughout.
    std::unordered_set<std::string_view> seen;
    // The byte order mark is dropped first, or it would become part of the first column's name.
    for (std::string_view name : split_fields(split_lines(without_byte_order_mark(text)).front()))
        if (seen.insert(name).second) names.emplace_back(name);
    return names;
}

}  // namespace

std::vector<std::string> csv_json_lines(std::string_view text) {
    const std::vector<std::string> names = column_order(text);
    std::vector<std::string> lines;
    for (const CSVRow& row : CSVReader::Read(text).dict) {
        std::string line = "{";
        for (const std::string& name : names) {
            const auto cell = row.find(name);
            // A row without this column leaves the key out instead of writing an empty value.
            if (cell == row.end()) continue;
            // Longer than the opening brace means a pair is already there, so a skipped first
            // column leaves no stray comma.
            if (line.size() > 1) line += ", ";
            line += json_string(name) + ": " + json_value(cell->second);
        }
        lines.push_back(line + "}");
    }
    return lines;
}

int run_csv_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: pounce csv FILE\n";
        return 2;
    }
    std::string why;
    const std::optional<std::string> text = read_text_file(args[0], why);
    if (!text) {
        err << "pounce csv: cannot read " << args[0] << ": " << why << "\n";
        return 2;
    }
    for (const std::string& line : csv_json_lines(*text)) out << line << "\n";
    return 0;
}

}  // namespace pounce
