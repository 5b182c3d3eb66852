#include <gtest/gtest.h>

// GCC 12 under the sanitizers warns about uninitialised state inside its own <regex> (a false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/random.h"
#include "game/localization/CSVReader.h"
#include "game/localization/csv_split.h"

namespace {

// Regex split: the pieces between successive matches, leading and trailing empty pieces included.
std::vector<std::string> regex_split(const std::string& text, const std::regex& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), separator); it != std::sregex_iterator(); ++it) {
        pieces.push_back(text.substr(start, it->position() - start));
        start = it->position() + it->length();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string> to_strings(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }

// Quote-heavy and comma-heavy mixes both occur, so every parity pattern comes up on short lines.
std::string random_text(eng::Random& random) {
    static constexpr std::string_view kAlphabet = "\",\\ab \r\n";
    const int length = random.range(0, 201);
    const int quote_weight = random.range(0, 6);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int pick = random.range(-quote_weight, static_cast<int>(kAlphabet.size()));
        text += kAlphabet[pick < 0 ? 0 : pick];
    }
    return text;
}

TEST(CSVSplit, MatchesRegexSplitOnGeneratedTexts) {
    const std::regex line_re{std::string(CSVReader::LINE_SPLIT_RE)};
    const std::regex field_re{std::string(CSVReader::SPLIT_RE)};
    eng::Random random(20240611);
    for (int n = 0; n < 3000; ++n) {
        const std::string text = random_text(random);
        SCOPED_TRACE(testing::Message() << "text #" << n << ": " << testing::PrintToString(text));
        const std::vector<std::string> lines = regex_split(text, line_re);
        ASSERT_EQ(to_strings(split_lines(text)), lines);
        // Across line breaks too: the field rule does not depend on what the other characters are.
        ASSERT_EQ(to_strings(split_fields(text)), regex_split(text, field_re));
        for (const std::string& line : lines) ASSERT_EQ(to_strings(split_fields(line)), regex_split(line, field_re));
    }
}

}  // namespace
