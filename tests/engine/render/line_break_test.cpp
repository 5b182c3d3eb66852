/*
 * Checks that line breaking yields exactly the expected lines for text in several scripts, without
 * loading a font. A table of cases feeds one parameterised test, which passes each text and width
 * to eng::break_lines together with cells, the function that measures text here. The table's
 * widths are in the units cells returns, so a change to its measure moves the breaks the table
 * expects. A separate test gives text with newlines to eng::wrap_text, which returns one string
 * rather than a list of lines.
 */
#include "engine/render/line_break.h"

#include <gtest/gtest.h>

namespace {

// Two units for a character of three or more bytes (kana, hanzi, hangul, wide marks), one for
// any other: enough to lay lines out as a CJK font would.
float cells(std::string_view s) {
    float w = 0;
    for (std::size_t i = 0; i < s.size();) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for ASCII
        // below, so the lead byte is made unsigned first.
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte alone gives the length, so s must start on a character boundary. For
        // example, "닫기 버튼과 설정" has seven hangul and two spaces, 7 * 2 + 2 = 16 units, and just
        // fits a line of 16.
        const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // Joiners and combining marks of three bytes count two units as well: a family of three
        // emoji and two joiners measures 10, and a kana with its voicing mark 4.
        w += len >= 3 ? 2.0f : 1.0f;
        i += len;
    }
    return w;
}

struct Case {
    // Printed when the lines differ, since the generated test names carry just an index.
    const char* what;
    const char* text;
    float width;
    // Spaces at a break belong to neither line: "Lay your" ends without one and "phone flat"
    // starts without one.
    std::vector<std::string> lines;
};

class LineBreak : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreak, LinesFollowTheScriptsRules) {
    const Case& c = GetParam();
    EXPECT_EQ(eng::break_lines(c.text, c.width, cells), c.lines) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PerLanguage, LineBreak,
    ::testing::Values(
        Case{"English breaks at spaces", "Lay your phone flat on the floor", 12,
             {"Lay your", "phone flat", "on the floor"}},
        Case{"Japanese keeps a katakana word whole", "はじめにカウントダウン", 14, {"はじめに", "カウントダウン"}},
        Case{"Japanese breaks between phrases", "カウントダウンが終わるまで待ってください。", 16,
             {"カウントダウンが", "終わるまで", "待ってください。"}},
        Case{"Japanese keeps a kanji word whole", "肉球が触れても画面から出ません。", 10,
             {"肉球が", "触れても", "画面から", "出ません。"}},
        Case{"Japanese: nothing after an opening bracket, a number keeps its unit", "ロックを「1回」タップ", 10,
             {"ロックを", "「1回」", "タップ"}},
        Case{"Korean breaks at spaces only", "닫기 버튼과 설정 버튼이 5초 동안 나타나요.", 16,
             {"닫기 버튼과 설정", "버튼이 5초 동안", "나타나요."}},
        Case{"Chinese: no comma at a line's start, no lone last character", "先点一下锁，再等五秒。", 10,
             {"先点一下", "锁，再等", "五秒。"}},
        Case{"Chinese: a lone last character takes one more", "上次游戏中爪子落下的地方", 22,
             {"上次游戏中爪子落下的", "地方"}},
        Case{"Traditional Chinese: no lone last character before its full stop", "點一下鎖就好。", 12, {"點一下鎖", "就好。"}},
        Case{"a word wider than the line is cut between characters", "Supercalifragilistic", 8,
             {"Supercal", "ifragili", "stic"}},
        Case{"Japanese breaks before an opening bracket after kanji", "設定画面（オプション）を開きます", 18,
             {"設定画面", "（オプション）を", "開きます"}},
        Case{"Japanese: no lone last character bought by a cut inside a word", "知らない猫", 8, {"知らない", "猫"}},
        Case{"a cut keeps an emoji joined by ZWJ whole",
             "\U0001F469\u200D\U0001F469\u200D\U0001F467\U0001F469\u200D\U0001F469\u200D\U0001F467", 12,
             {"\U0001F469\u200D\U0001F469\u200D\U0001F467", "\U0001F469\u200D\U0001F469\u200D\U0001F467"}},
        Case{"a cut keeps a skin tone with its hand", "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD", 6,
             {"\U0001F44D\U0001F3FD", "\U0001F44D\U0001F3FD"}},
        Case{"a cut keeps a flag's two letters together",
             "\U0001F1EF\U0001F1F5\U0001F1F0\U0001F1F7\U0001F1E8\U0001F1F3", 6,
             {"\U0001F1EF\U0001F1F5", "\U0001F1F0\U0001F1F7", "\U0001F1E8\U0001F1F3"}},
        Case{"a cut keeps a number with its unit", "abcdefg12.5km", 10, {"abcdefg", "12.5km"}},
        Case{"a number longer than the line is cut all the same", "1234567", 4, {"1234", "567"}},
        Case{"a cut keeps an opening mark with what follows", "Supercali(fragilistic)", 10,
             {"Supercali", "(fragilist", "ic)"}},
        Case{"English: a version number keeps the word before it", "Made with care. Version 1.0", 24,
             {"Made with care.", "Version 1.0"}},
        Case{"Korean: a version number keeps the word before it", "정성껏 만들었어요. 버전 1.0", 23,
             {"정성껏 만들었어요.", "버전 1.0"}},
        Case{"Japanese: a version number keeps the word before it", "作りました。バージョン 1.0", 22,
             {"作りました。", "バージョン 1.0"}},
        Case{"Chinese: a version number keeps the whole word before it", "用心制作。版本 1.0", 14,
             {"用心制作。", "版本 1.0"}},
        Case{"a number stays alone when the word before it would not fit beside it", "Version 12345678.0", 10,
             {"Version", "12345678.0"}},
        Case{"no break between a kana and its voicing mark", "\u304B\u3099\u304B\u3099\u304B\u3099", 6,
             {"\u304B\u3099", "\u304B\u3099", "\u304B\u3099"}}),
    [](const auto& param) { return "case" + std::to_string(param.index); });
// clang-format on

TEST(WrapText, EveryParagraphBreaksOnItsOwn) {
    // "one two" is exactly 7 units and stays whole, while "three" would overflow it. The empty
    // paragraph between the two newlines must survive as an empty line.
    EXPECT_EQ(eng::wrap_text("one two three\n\nfour", 7, cells), "one two\nthree\n\nfour");
    // Empty text must stay empty, with no newline added.
    EXPECT_EQ(eng::wrap_text("", 7, cells), "");
}

}  // namespace
