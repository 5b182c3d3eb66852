#pragma once
// Reads translation tables: comma-separated text with a header row of column names. Never rejects input.
#include <string_view>

#include "game/localization/CSVObject.h"
#include "game/localization/number_culture.h"

class CSVReader {
public:
    // Line and field separators as regular expressions; csv_split.h splits the same way in linear time.
    static constexpr std::string_view LINE_SPLIT_RE = R"re(\r\n|\n\r|\n|\r)re";
    static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    // Trimmed from both ends of every cell, all of them, not one pair.
    static constexpr std::string_view TRIM_CHARS = "\"";

    // Cells read as int32, else as a number in `culture`'s format, else as text. A leading UTF-8
    // byte-order mark is dropped.
    static CSVObject Read(std::string_view content, const NumberCulture& culture = kPointDecimalCulture);
};
