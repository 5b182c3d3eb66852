// Wording a native reader of each shipped table would change: marks of the wrong width, a word
// that names the wrong animal, a second speech level or a second word for a play.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "content/localization/localization.h"
#include "game/localization/LocalizationData.h"
#include "tests/support/test_world.h"

namespace {

// One banned piece of text, the table and rows it is banned from, and the reason shown when it
// turns up.
struct Wording {
    const char* language;
    const char* code;  // empty: every row
    const char* unwanted;
    const char* why;
};

// clang-format off
const Wording kWordings[] = {
    {"Japanese",           "",             "!",      "a full-width ！ in Japanese"},
    {"Japanese",           "",             "?",      "a full-width ？ in Japanese"},
    {"ChineseSimplified",  "",             "!",      "a full-width ！ in Chinese"},
    {"ChineseSimplified",  "",             "?",      "a full-width ？ in Chinese"},
    {"ChineseTraditional", "",             "!",      "a full-width ！ in Chinese"},
    {"ChineseTraditional", "",             "?",      "a full-width ？ in Chinese"},
    {"Japanese",           "OPT_SIZE",     "虫",     "mice and fish are no 虫"},
    {"Japanese",           "INFO_SIZE",    "虫",     "mice and fish are no 虫"},
    {"Japanese",           "SET_BEETLES",  "カブト", "the beetle drawn has no horn"},
    {"Korean",             "",             "니다",   "the table speaks 해요체 throughout"},
    {"Korean",             "",             "플레이", "a play is 게임 throughout"},
    {"Korean",             "",             "놀이",   "a play is 게임 throughout"},
    {"ChineseTraditional", "",             "打開",   "Taiwan writes 開啟"},
    {"ChineseTraditional", "",             "點擊",   "Taiwan writes 點選"},
    {"ChineseTraditional", "",             "點一下", "Taiwan writes 點選"},
};
// clang-format on

class TranslationWording : public testing::TestWithParam<Wording> {};

// Runs once per entry of kWordings: it goes through the language's table and fails for each
// matching row whose text contains the unwanted piece.
TEST_P(TranslationWording, IsNotInTheTable) {
    const Wording& w = GetParam();
    test::TestWorld tw;
    content::register_localization(*tw.world);
    const LocalizationData table(w.language, tw.platform);
    int rows = 0;
    for (const CSVRow& row : table.csv.dict) {
        // Cells are variants, so get_if gives null for one that isn't text, and such a row is
        // skipped below.
        const auto* code = std::get_if<std::string>(&row.at("CODE"));
        const auto* content = std::get_if<std::string>(&row.at("CONTENT"));
        // An empty code lets every row through; otherwise the match is exact, so "OPT_SIZE" does
        // not cover "OPT_SIZE_1".
        if (!code || !content || (*w.code && *code != w.code)) continue;
        ++rows;
        // The search compares bytes. A plain "!" can't match inside the full-width ！, because no
        // byte of a multi-byte UTF-8 character is in the ASCII range.
        EXPECT_EQ(content->find(w.unwanted), std::string::npos) << w.language << " " << *code << ": " << w.why;
    }
    // Without this, a misspelt code or an empty table would pass with nothing checked.
    EXPECT_GT(rows, 0) << w.language << " " << w.code;
}

// A language has several entries, so the index keeps the names apart: the first is Japanese_0 and
// the first Korean one Korean_9. Inserting an entry renumbers those after it.
INSTANTIATE_TEST_SUITE_P(ShippedTables, TranslationWording, testing::ValuesIn(kWordings),
                         [](const testing::TestParamInfo<Wording>& p) {
                             return std::string(p.param.language) + "_" + std::to_string(p.index);
                         });

// Lengths are compared in bytes, with the middle button as the measure. Kana and these kanji take
// three bytes each in UTF-8, so ふつう is 9 bytes and a lone 小 only 3, which would fail.
TEST(TranslationWording, TheJapaneseSizeButtonsShareOneForm) {
    test::TestWorld tw;
    content::register_localization(*tw.world);
    const LocalizationData table("Japanese", tw.platform);
    std::vector<std::string> sizes;
    for (const char* code : {"OPT_SIZE_1", "OPT_SIZE_2", "OPT_SIZE_3"})
        sizes.push_back(table.GetValueByCode(code, "", "CONTENT"));
    // A lone 小 or 大 beside ふつう reads as two kinds of label.
    for (const std::string& size : sizes) EXPECT_EQ(size.size(), sizes[1].size()) << size << " beside " << sizes[1];
}

}  // namespace
