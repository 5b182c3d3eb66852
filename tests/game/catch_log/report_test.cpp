/*
 * Checks the play report from its figures to its pictures and finished page. One invented history
 * goes through make_catch_log_report, and the tests share that report's shape: sets in
 * alphabetical order, a favourite, the last play and its touch map. The texts, the two pictures
 * and the page are each derived from the report alone, so a change to the history in played()
 * moves the expected numbers in several tests at once. The page tests use a recording font, so
 * they can ask which words were drawn without reading pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/catch_log/picture_lookup.h"
#include "game/catch_log/report.h"
#include "game/catch_log/report_page.h"
#include "game/catch_log/report_pictures.h"
#include "game/catch_log/report_text.h"
#include "tests/support/test_world.h"

namespace {

// The sets differ in rate so that favourite, bar lengths and ordering each have a single right
// answer. Changing a number here means recalculating the summary lines, the texts and the bar
// comparisons.
CatchLog_history played() {
    CatchLog_history h;
    // Already summed: 2 sessions, 120000 ms and 6 catches. With the later Mice play of 3 catches
    // in 60000 ms the set has 3 sessions and 9 catches in 3 minutes, still 3 a minute.
    h.folded.push_back({CatchLog_kind::chase, "Mice", 2, 120000, 50, 6, 0});         // 3 a minute
    h.add({CatchLog_kind::chase, "GamePlay_ios", "Ladybugs", 30000, 10, 2, 0}, {});  // 4 a minute
    h.add({CatchLog_kind::scare, "HatePlay", "WOLF", 60000, 8, 0, 9}, {});           // 9 a minute
    h.add({CatchLog_kind::chase, "GamePlay_ios", "Fish", 0, 1, 0, 0}, {});           // no time
    CatchLog_heat heat;
    // Each touch comes with the size of the screen it was made on. Two land near one corner and
    // one near the opposite corner, so the picture has a strongest cell, a weaker one and empty
    // ones.
    heat.add(10, 10, 1080, 1920);
    heat.add(10, 10, 1080, 1920);
    heat.add(1070, 1910, 1080, 1920);
    h.add({CatchLog_kind::chase, "GamePlay_ios", "Mice", 60000, 3, 3, 0}, heat);  // Mice now 3 a minute
    return h;
}

}  // namespace

TEST(CatchLogReport, FiguresPerSetAndTheFavouriteAmongThePrey) {
    const CatchLog_report r = make_catch_log_report(played());
    ASSERT_TRUE(r.last);
    EXPECT_EQ(r.last->set, "Mice");
    EXPECT_EQ(r.favourite, "Ladybugs") << "the wolf's 9 taps a minute are no prey";
    // A scare set reports its taps as catches: WOLF has 0 in the catch place and 9 in the last
    // one. Fish has no time to divide by, and its rate is 0.
    EXPECT_EQ(catch_log_summary(r),
              (std::vector<std::string>{"report set=Fish sessions=1 catches=0 minutes=0 per_minute=0",
                                        "report set=Ladybugs sessions=1 catches=2 minutes=0.5 per_minute=4",
                                        "report set=Mice sessions=3 catches=9 minutes=3 per_minute=3",
                                        "report set=WOLF sessions=1 catches=9 minutes=1 per_minute=9"}));
    EXPECT_EQ(make_catch_log_report({}).favourite, std::nullopt);
}

TEST(CatchLogReport, TextsFillThePlaceholdersOfTheTranslations) {
    // Unlisted codes come back in angle brackets, so an expected text shows which set code was
    // looked up and that it went through the translation.
    const CatchLog_translate tr = [](std::string_view code) -> std::string {
        if (code == "REPORT_LAST") return "last {0} {1} {2} {3}";
        if (code == "REPORT_SET") return "{0}|{1}|{2}|{3}|{4}";
        if (code == "REPORT_SET_SCARE") return "{0} taps {3}";
        if (code == "REPORT_FAVOURITE") return "fav {0} {1} {9}";
        return "<" + std::string(code) + ">";
    };
    const CatchLog_texts t = catch_log_texts(make_catch_log_report(played()), tr);
    EXPECT_EQ(t.last, "last <SET_MICE> 1.0 3 3.0");
    // Only two values are offered to this pattern, so {9} has nothing to take and stays as
    // written.
    EXPECT_EQ(t.favourite, "fav <SET_LADYBUGS> 4.0 {9}");
    EXPECT_EQ(t.sets, "<SET_FISH>|1|0.0|0|0.0\n<SET_LADYBUGS>|1|0.5|2|4.0\n<SET_MICE>|3|3.0|9|3.0\n<HATE_WOLF> taps 9");
    EXPECT_EQ(catch_log_texts({}, tr).last, "<REPORT_NONE>");

    struct Case {
        const char* pattern;
        const char* filled;
    };
    // With the values "b" and "a ", {01} reads as index 1. Empty, negative, spaced, out-of-range
    // and unclosed placeholders are copied unchanged.
    const Case cases[] = {{"{1}{0}{1}", "a ba "}, {"{}{-1}{01}{ 0}", "{}{-1}a { 0}"}, {"{2}{", "{2}{"}, {"}{0", "}{0"}};
    for (const Case& c : cases) EXPECT_EQ(fill_placeholders(c.pattern, {"b", "a "}), c.filled) << c.pattern;
    // Upper-casing alone would give HATE_ZOMIBE, so this set needs a mapping of its own.
    EXPECT_EQ(catch_log_set_code(CatchLog_kind::scare, "ZOMIBE"), "HATE_ZOMBIE");
    EXPECT_EQ(catch_log_set_code(CatchLog_kind::scare, "VACUUM"), "HATE_VACUUM");
    EXPECT_EQ(catch_log_set_code(CatchLog_kind::chase, "Butterflies"), "SET_BUTTERFLIES");
}

TEST(CatchLogReport, PicturesShowTheCellsTouchedAndABarPerSet) {
    const CatchLog_report r = make_catch_log_report(played());
    // At 10 pixels a cell, 120 by 200 pixels are 12 columns by 20 rows. Touch heights count up
    // from the bottom while picture rows count down, which puts the touch at (10, 10) in the
    // lowest row.
    const eng::Image heat = draw_catch_heat_map(r.last_heat, 10);
    ASSERT_EQ(heat.width(), 120);
    ASSERT_EQ(heat.height(), 200);
    const eng::Rgba8 empty = heat.at(65, 105);
    const eng::Rgba8 most = heat.at(5, 195);  // bottom-left cell, two touches
    const eng::Rgba8 once = heat.at(115, 5);  // top-right cell, one touch
    EXPECT_NE(most, empty);
    EXPECT_NE(once, empty);
    // Red minus green measures the heat, so the check doesn't depend on exact colours.
    EXPECT_GT(most.r - most.g, once.r - once.g) << "more touches, redder";

    const eng::Image bars = draw_catch_bars(r, 400, 300);
    // Walks in from the right edge along the middle of the row to the first pixel that isn't
    // transparent; a row without a bar gives 0. The indexes follow the sorted sets: 0 Fish, 1
    // Ladybugs, 2 Mice, 3 WOLF.
    auto bar_end = [&](std::size_t i) {
        const eng::Rect row = catch_bar_slot(i, r.sets.size(), 400, 300);
        const int y = static_cast<int>(row.y + row.height / 2);
        int x = 399;
        while (x > 0 && bars.at(x, y).a == 0) --x;
        return x;
    };
    EXPECT_LE(bar_end(0), 10) << "no time played, no bar";
    EXPECT_GT(bar_end(3), bar_end(1)) << "the wolf's rate is the highest";
    EXPECT_GT(bar_end(1), bar_end(2));
    EXPECT_GE(bar_end(3), 380) << "the highest rate fills the row";
    auto middle = [&](std::size_t i) {
        const eng::Rect row = catch_bar_slot(i, 4, 400, 300);
        return bars.at(20, static_cast<int>(row.y + row.height / 2));
    };
    EXPECT_NE(middle(1), middle(2)) << "the favourite stands out";
    EXPECT_EQ(bars.at(200, 299).a, 0) << "only the bars are drawn";
    // An even split of 300 pixels would give one set 300 and four sets 75 each, so both need the
    // height limit; eleven sets get about 27 each and must still end inside the picture.
    for (std::size_t n : {1u, 4u, 11u}) {
        const eng::Rect last = catch_bar_slot(n - 1, n, 400, 300);
        EXPECT_LE(last.y + last.height, 300.0f) << n << " rows fit";
        EXPECT_LE(catch_bar_slot(0, n, 400, 300).height, 50.0f) << "a single set is no slab";
    }

    test::TestWorld tw;
    CatchLogPictures pictures;
    EXPECT_EQ(pictures.find("report_heatmap"), nullptr) << "none before the first report";
    // Taken before show(), since the change of this number is what tells that the frame has to be
    // drawn again.
    const std::uint64_t before = tw.world->visible_generation();
    pictures.show(*tw.world, r);
    EXPECT_NE(tw.world->visible_generation(), before) << "the frame shows new pictures";
    ASSERT_NE(pictures.find("report_heatmap"), nullptr);
    EXPECT_EQ(*pictures.find("report_heatmap"), draw_catch_heat_map(r.last_heat));
    EXPECT_EQ(*pictures.find("report_bars"), draw_catch_bars(r));
    EXPECT_EQ(pictures.find("ic_close"), nullptr);
}

namespace {

// Every word the page asks for, each drawn as a small white block.
class WordsSeen : public eng::TextRenderer {
public:
    std::vector<std::string> words;
    // The block is pure white, so no word can add to the dark pixels that the page test counts.
    std::shared_ptr<const eng::Image> render(std::string_view utf8, int pixel_size, int) override {
        words.emplace_back(utf8);
        return std::make_shared<const eng::Image>(40, pixel_size, eng::Rgba8{255, 255, 255, 255});
    }
    bool saw(const std::string& w) const { return std::ranges::find(words, w) != words.end(); }
};

struct PawsCase {
    const char* name;
    bool pawed;
    const char* shown;
    const char* not_shown;
};

class CatchLogPage : public ::testing::TestWithParam<PawsCase> {};

// The page's last part: the paw map with its caption, or where no paw landed the kind word and no
// dark, empty map.
TEST_P(CatchLogPage, ShowsThePawMapOnlyWhereAPawLanded) {
    const PawsCase& c = GetParam();
    CatchLog_history h = played();
    // The report describes the last play, so adding one without touches is enough to empty the map
    // while the older plays keep theirs.
    if (!c.pawed) h.add({CatchLog_kind::scare, "HatePlay", "CAT", 30000, 0, 0, 0}, {});
    const CatchLog_report r = make_catch_log_report(h);
    ASSERT_EQ(r.last_heat.empty(), !c.pawed);
    WordsSeen font;
    // The translation returns the code itself, so the words the font saw can be compared with
    // codes.
    const eng::Image page = draw_catch_log_page(
        r, [](std::string_view code) { return std::string(code); }, font);
    EXPECT_TRUE(font.saw(c.shown));
    EXPECT_FALSE(font.saw(c.not_shown));
    // The map's ground is the one thing on the page darker than the page itself.
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) dark += page.at(x, y).r < 50 ? 1 : 0;
    EXPECT_EQ(dark > 0, c.pawed) << dark << " dark pixels";
}

INSTANTIATE_TEST_SUITE_P(LastPlay, CatchLogPage,
                         ::testing::Values(PawsCase{"pawed", true, "REPORT_HEATMAP", "LOG_NO_PAWS"},
                                           PawsCase{"no_paws", false, "LOG_NO_PAWS", "REPORT_HEATMAP"}),
                         [](const auto& one) { return std::string(one.param.name); });

}  // namespace
