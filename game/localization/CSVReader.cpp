/*
 * Turns a whole text into typed rows in one pass: the first line supplies the column names, and
 * each later line is split and its cells go through read_value. The byte-order mark is dropped
 * before the split, or it would become part of the first column name.
 */
#include "game/localization/CSVReader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/localization/csv_split.h"

namespace {

CSVValue read_value(std::string_view field, const NumberCulture& culture) {
    const std::size_t first = field.find_first_not_of(CSVReader::TRIM_CHARS);
    if (first == std::string_view::npos) return std::string();
    field = field.substr(first, field.find_last_not_of(CSVReader::TRIM_CHARS) - first + 1);

    std::string text(field);
    // Backslashes go before the number readings, so a cell of \12 is stored as the integer 12.
    std::erase(text, '\\');
    // Integers come first because read_float also accepts whole numbers and would store 12 as a
    // float.
    if (const auto integer = read_int32(text)) return *integer;
    if (const auto number = read_float(text, culture)) return *number;
    return text;
}

}  // namespace

CSVObject CSVReader::Read(std::string_view content, const NumberCulture& culture) {
    CSVObject table;
    const std::vector<std::string_view> lines = split_lines(without_byte_order_mark(content));
    // split_lines gives at least one piece even for empty text, so front() is valid and size() - 1
    // cannot wrap.
    const std::vector<std::string_view> names = split_fields(lines.front());
    table.dict.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = split_fields(lines[i]);
        // Blank lines and the end of a text that finishes with a line break.
        if (fields.front().empty()) continue;
        CSVRow row;
        // A short line leaves its last columns out of the row, and cells beyond the header are
        // ignored.
        const std::size_t count = std::min(names.size(), fields.size());
        for (std::size_t j = 0; j < count; ++j) {
            row.insert_or_assign(std::string(names[j]), read_value(fields[j], culture));
        }
        table.dict.push_back(std::move(row));
    }
    return table;
}
