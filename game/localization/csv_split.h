#pragma once
// Linear-time line and field splitting of translation tables. They give exactly the pieces a regex split
// with CSVReader::LINE_SPLIT_RE and CSVReader::SPLIT_RE gives (empty pieces kept, a trailing one too),
// without the regex engine's quadratic time and deep recursion on long lines.
#include <string_view>
#include <vector>

// A UTF-8 byte-order mark, as many editors put at the start of a CSV file: a mark, not text.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// `text` without a leading byte-order mark.
std::string_view without_byte_order_mark(std::string_view text);

// CR LF and LF CR are one break each, a lone CR or LF is one break.
std::vector<std::string_view> split_lines(std::string_view text);

// Splits at every comma followed by an even number of quote characters, i.e. outside quoted text.
std::vector<std::string_view> split_fields(std::string_view line);
