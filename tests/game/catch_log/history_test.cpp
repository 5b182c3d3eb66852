/*
 * Checks the stored catch log: its text reads back to the same history, its size stays bounded
 * while the totals go on growing, and touches fall into the right heat cells. Recording takes the
 * document from the prefs, adds the session with its heat, and writes the document back. Sessions
 * beyond the number kept live on in the totals of their set, so the totals are compared with sums
 * that the test keeps for itself. read_catch_log is strict and names a problem for what it
 * refuses, while load_catch_log holds oversized counts to a bound and says how many there were.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/device/log.h"
#include "engine/prefs/memory_prefs.h"
#include "game/catch_log/history_store.h"
#include "game/catch_log/history_text.h"
#include "game/catch_log/report.h"
#include "game/catch_log/report_text.h"

namespace {

// Counts the lines instead of keeping them, which is enough to show that recording had nothing to
// complain about.
class QuietLog : public eng::Log {
public:
    void write(eng::LogLevel, std::string_view) override { ++lines; }
    int lines = 0;
};

// For text that the test expects to be valid. A refusal fails the test with its problem, and an
// empty history comes back so that the caller does not read from an empty optional.
CatchLog_history read(const std::string& text) {
    std::string problem;
    auto h = read_catch_log(text, problem);
    EXPECT_TRUE(h) << problem;
    return h.value_or(CatchLog_history{});
}

}  // namespace

TEST(CatchLogHistory, StaysWithinItsBoundOverAThousandSessionsAndLosesNoTotal) {
    eng::MemoryPrefs prefs;
    QuietLog log;
    const char* sets[] = {"Ladybugs", "Mice", "Fish"};
    std::int64_t ms[3] = {}, catches[3] = {}, taps = 0;
    std::size_t longest = 0;
    for (int i = 0; i < 1000; ++i) {
        // One session in four is a scare play, 250 of the 1000. The chase plays still go through
        // all three sets, since 3 and 4 have no common factor.
        const bool scare = i % 4 == 3;
        CatchLog_session s{scare ? CatchLog_kind::scare : CatchLog_kind::chase,
                           scare ? "HatePlay" : "GamePlay_ios",
                           scare ? "WOLF" : sets[i % 3],
                           1000 + i,
                           i % 7,
                           scare ? 0 : i % 5,
                           scare ? i % 3 : 0};
        // A scare play has taps and no catches, a chase play the reverse, so each kind is summed
        // by what it carries.
        if (scare) {
            taps += s.taps;
        } else {
            ms[i % 3] += s.real_ms;
            catches[i % 3] += s.catches;
        }
        CatchLog_heat heat;
        heat.add(static_cast<float>(i % 1080), 100.0f, 1080, 1920);
        ASSERT_TRUE(record_catch_log_session(prefs, log, s, heat));
        const std::string text = *prefs.load_document(kCatchLogDocument);
        longest = std::max(longest, text.size());
        const CatchLog_history h = read(text);
        ASSERT_LE(h.sessions.size(), CatchLog_history::kKeptSessions);
        // The newest session has to survive each trimming of the list, and the heat must be that
        // of this session alone, not a sum over the plays.
        EXPECT_EQ(h.sessions.back(), s);
        EXPECT_EQ(h.last_heat, heat);
    }
    EXPECT_EQ(log.lines, 0);
    // With 500 sessions kept, this leaves 80 characters for each, totals and heat included.
    EXPECT_LT(longest, 40000u);

    const CatchLog_history h = read(*prefs.load_document(kCatchLogDocument));
    EXPECT_EQ(h.sessions.size(), 500u);
    // The oldest session kept is number 500 of 0 to 999, and its real_ms is 1000 + 500.
    EXPECT_EQ(h.sessions.front().real_ms, 1500);
    const std::vector<CatchLog_totals> totals = h.totals();
    ASSERT_EQ(totals.size(), 4u);
    // The totals list the chase sets by name and then the scare set, while ms and catches follow
    // the order of sets. index_of leads from one to the other: Fish comes first here and has index
    // 2 there.
    const char* by_name[] = {"Fish", "Ladybugs", "Mice"};
    const int index_of[] = {2, 0, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(totals[static_cast<std::size_t>(k)].set, by_name[k]);
        EXPECT_EQ(totals[static_cast<std::size_t>(k)].real_ms, ms[index_of[k]]);
        EXPECT_EQ(totals[static_cast<std::size_t>(k)].catches, catches[index_of[k]]);
    }
    EXPECT_EQ(totals[3].kind, CatchLog_kind::scare);
    EXPECT_EQ(totals[3].sessions, 250);
    EXPECT_EQ(totals[3].taps, taps);
}

TEST(CatchLogHistory, TextKeepsEveryFieldAndNameAsWritten) {
    CatchLog_history h;
    h.folded.push_back({CatchLog_kind::scare, "old set", 3, 4, 5, 0, 7});
    // The set's name holds a percent sign, spaces, a tab and a newline. Fields are parted by
    // spaces and entries by newlines, so the name survives only if the writer escapes such
    // characters and the reader undoes it.
    h.add({CatchLog_kind::chase, "GamePlay", "100% mice\tand\nfish", 61000, 9, 4, 0}, {});
    CatchLog_heat heat;
    heat.add(1079, 1919, 1080, 1920);
    heat.add(-3, 5000, 1080, 1920);  // off the screen: the nearest edge cells
    h.add({CatchLog_kind::scare, "HatePlay", "ねこ", 0, 0, 0, 2}, heat);
    const std::string text = write_catch_log(h);
    // A cell's number is row * 12 + column. (1079, 1919) falls into column 11 of row 19, which is
    // 239; (-3, 5000) is held to column 0 of row 19, which is 228. The cells are written by rising
    // number with the empty ones left out.
    EXPECT_EQ(text.rfind("catch_log 1\nheat 12 20 228:1 239:1\n", 0), 0u) << text;
    EXPECT_EQ(read(text), h);
}

TEST(CatchLogHistory, TextThisBuildWouldNotWriteIsRefused) {
    const std::string good =
        "catch_log 1\nheat 12 20 5:2\ntotal chase Mice 1 2 3 4 0\nsession chase GamePlay Mice 1 2 3 0\n";
    // Shows first that well-formed text passes through reader and writer unchanged, so the
    // refusals below come from what is wrong in each text.
    ASSERT_EQ(write_catch_log(read(good)), good);
    // The texts break the rules for the header, the closing newline, the number of fields, the
    // sign and range of numbers, the escapes, the grid and the kinds of line. The grid has 12 * 20
    // = 240 cells, numbered 0 to 239, so cell 240 is the first one outside.
    const char* bad[] = {
        "",
        "catch_log 2\n",
        "catch log 1\n",
        "catch_log 1",
        "catch_log 1\nsession chase GamePlay Mice 1 2 3\n",
        "catch_log 1\nsession chase GamePlay Mice 1 2 3 0 9\n",
        "catch_log 1\nsession chase GamePlay Mice -1 2 3 0\n",
        "catch_log 1\nsession chase GamePlay Mice 1 2 3 x\n",
        "catch_log 1\nsession fly GamePlay Mice 1 2 3 0\n",
        "catch_log 1\nsession chase Game%2 Mice 1 2 3 0\n",
        "catch_log 1\nsession chase GamePlay Mice 99999999999999999999 2 3 0\n",
        "catch_log 1\ntotal chase Mice 1 2 3 4\n",
        "catch_log 1\nheat 10 20\n",
        "catch_log 1\nheat 12 20 240:1\n",
        "catch_log 1\nheat 12 20 5\n",
        "catch_log 1\nheat 12 20\nheat 12 20\n",
        "catch_log 1\n\n",
        "catch_log 1\nnote hello\n",
    };
    for (const char* text : bad) {
        std::string problem;
        EXPECT_FALSE(read_catch_log(text, problem)) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

// Counts near the int64 limit summed past it: the menu's start aborted under UBSan, and the
// release build showed "catches -2". They are read as a bound no play reaches, and sums stop there.
TEST(CatchLogHistory, CountsTooBigToBeRealAreCappedWithOneWarningAndNoFigureTurnsNegative) {
    const std::string most = "9223372036854775807";
    const std::string text = "catch_log 1\nheat 12 20 5:" + most + "\ntotal chase Mice " + most + " " + most + " " +
                             most + " " + most + " 0\nsession chase GamePlay Mice " + most + " 1 " + most +
                             " 0\nsession chase GamePlay Mice 60000 1 " + most + " 0\n";
    eng::MemoryPrefs prefs;
    prefs.save_document(kCatchLogDocument, text);
    const CatchLog_loaded loaded = load_catch_log(prefs);
    ASSERT_FALSE(loaded.unreadable) << loaded.problem;
    // One count in the heat line, four in the total, two in the first session and one in the
    // second.
    EXPECT_EQ(loaded.capped, 8u);
    EXPECT_NE(catch_log_capped_warning(loaded).find("8 stored counts"), std::string::npos);
    EXPECT_EQ(catch_log_capped_warning(load_catch_log(eng::MemoryPrefs{})), "");

    const std::vector<CatchLog_totals> totals = loaded.history.totals();
    ASSERT_EQ(totals.size(), 1u);
    // The total is already at the bound before the two sessions are added to it, so this fails if
    // a sum goes past the bound or wraps round.
    EXPECT_EQ(totals[0].sessions, kCatchLogMostCount);
    EXPECT_EQ(totals[0].catches, kCatchLogMostCount);
    EXPECT_EQ(totals[0].real_ms, kCatchLogMostCount);
    EXPECT_EQ(totals[0].touches, kCatchLogMostCount);
    const CatchLog_report report = make_catch_log_report(loaded.history);
    // The lookup gives back each code followed by four places for values, so the figures appear in
    // the texts and a minus sign among them would be found.
    const CatchLog_texts texts =
        catch_log_texts(report, [](std::string_view code) { return std::string(code) + " {0} {1} {2} {3}"; });
    for (const std::string& line : catch_log_summary(report)) EXPECT_EQ(line.find('-'), std::string::npos) << line;
    EXPECT_EQ((texts.last + texts.sets + texts.favourite).find('-'), std::string::npos) << texts.sets;

    // Recording rewrites the log with the bounded counts: the warning does not come back.
    QuietLog log;
    record_catch_log_session(prefs, log, {CatchLog_kind::chase, "GamePlay", "Mice", 1000, 1, 1, 0}, {});
    EXPECT_EQ(load_catch_log(prefs).capped, 0u);
    // The new session adds one more catch to a total at the bound, which stays where it was.
    EXPECT_EQ(load_catch_log(prefs).history.totals()[0].catches, kCatchLogMostCount);
}

// A play recorded before it ended is put back in its own place once it goes on: the newest equal
// session, wherever later ones stand; one no longer kept is added anew.
TEST(CatchLogHistory, AmendReplacesThePlayItRecordedEarlier) {
    const CatchLog_session early{CatchLog_kind::chase, "GamePlay_ios", "Mice", 1000, 1, 0, 0};
    const CatchLog_session later{CatchLog_kind::chase, "GamePlay_ios", "Mice", 5000, 4, 2, 0};
    const CatchLog_session other{CatchLog_kind::scare, "HatePlay", "WOLF", 2000, 2, 0, 1};
    CatchLog_heat heat;
    heat.add(5, 5, 1080, 1920);

    CatchLog_history h;
    h.add(early, {});
    h.amend(early, later, heat);
    EXPECT_EQ(h.sessions, (std::vector<CatchLog_session>{later}));
    EXPECT_EQ(h.last_heat, heat);

    CatchLog_history shared;
    shared.add(early, {});
    shared.add(early, {});  // an equal play of another instance
    shared.add(other, {});
    shared.amend(early, later, heat);
    // The second of the two equal sessions is replaced, and it keeps its place before the scare
    // play.
    EXPECT_EQ(shared.sessions, (std::vector<CatchLog_session>{early, later, other}));
    EXPECT_EQ(shared.last_heat, CatchLog_heat{}) << "the newest session is still the other one";

    CatchLog_history gone;
    gone.add(other, {});
    gone.amend(early, later, heat);
    EXPECT_EQ(gone.sessions, (std::vector<CatchLog_session>{other, later}));
}

// A touch far off the screen (x about 2e11 on a 1080-wide one) overflowed the cast to a cell
// index and wrote outside the grid. Every point lands in the nearest edge cell.
struct FarPoint {
    float x, y;
    int width, height;
    // The cell that the point has to land in, on a grid of 12 columns by 20 rows.
    int column, row;
};

class CatchLogHeatFarOff : public ::testing::TestWithParam<FarPoint> {};

TEST_P(CatchLogHeatFarOff, LandsInTheNearestEdgeCell) {
    const FarPoint& p = GetParam();
    CatchLog_heat heat;
    heat.add(p.x, p.y, p.width, p.height);
    CatchLog_heat expected;
    // The whole grid is compared, so a touch that is counted in a second cell as well fails too.
    expected.cells[static_cast<std::size_t>(p.row * CatchLog_heat::kColumns + p.column)] = 1;
    EXPECT_EQ(heat, expected) << p.x << " " << p.y << " on " << p.width << "x" << p.height;
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMost = std::numeric_limits<float>::max();

// Values past an edge go to column 0 or 11 and row 0 or 19. A coordinate on the screen keeps its
// own cell beside one that is not: a cell is 1920 / 20 = 96 pixels high, so y = 100 gives row 1
// and y = 960 row 10. NaN counts as column 0.
INSTANTIATE_TEST_SUITE_P(
    Points, CatchLogHeatFarOff,
    ::testing::Values(FarPoint{2e11f, 100.0f, 1080, 1920, 11, 1}, FarPoint{-2e11f, 1900.0f, 1080, 1920, 0, 19},
                      FarPoint{5e8f, 5e8f, 10, 10, 11, 19}, FarPoint{kMost, kMost, 1, 1, 11, 19},
                      FarPoint{kInf, -kInf, 1080, 1920, 11, 0},
                      FarPoint{std::numeric_limits<float>::quiet_NaN(), 960.0f, 1080, 1920, 0, 10}));
