/*
 * Cuts text into lines and lines into fields without copying: the pieces are views into the
 * caller's text, which must outlive them. Quotes stay in the fields, and line splitting ignores
 * them, so a line break inside quotes still ends the line.
 */
#include "game/localization/csv_split.h"

#include <algorithm>

std::string_view without_byte_order_mark(std::string_view text) {
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    return text;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        const char partner = c == '\r' ? '\n' : '\r';
        // Only the opposite character joins the pair: CR LF is one break, while LF LF is two with
        // an empty line between.
        i += i + 1 < text.size() && text[i + 1] == partner ? 2 : 1;
        start = i;
    }
    // Pushed even when empty, so "a\n" gives "a" and "", and the result always has an element.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> split_fields(std::string_view line) {
    // The lookahead holds exactly when the quotes left after the comma pair up with none over,
    // so only the parity of the quotes still ahead matters.
    std::size_t quotes = 0;
    std::size_t commas = 0;
    for (const char c : line) {
        quotes += c == '"';
        commas += c == ',';
    }
    // For a,"b,c",d the count is 2, so the flag starts false and the first comma splits. It is
    // true between the quotes, which keeps b,c whole, and false again for the last comma.
    bool odd_quotes_ahead = quotes % 2 != 0;
    std::vector<std::string_view> fields;
    fields.reserve(commas + 1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            odd_quotes_ahead = !odd_quotes_ahead;
        } else if (line[i] == ',' && !odd_quotes_ahead) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}
