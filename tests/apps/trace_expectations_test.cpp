// The scenario matcher: whole lines after the frame number, `...` for any run of characters, and
// expect-next for order.
#include "tests/apps/trace_expectations.h"

#include <gtest/gtest.h>

namespace {

// The count of 30 comes before the count of 3, so the cases can tell a whole-line match from a
// prefix match, and a right order from a wrong one.
const char* const kTrace = "0 scene GamePlay_ios\n"
                           "240 out count object 30\n"
                           "241 log hited!!!\n"
                           "300 out count object 3\n"
                           "360 error script line 9: no scene named X\n";

TEST(TraceExpectations, MatchWholeLinesInOrderWhereAsked) {
    struct Case {
        const char* script;
        // How many messages the script must produce, with 0 meaning that all its expectations
        // hold.
        std::size_t unmet;
    };
    // In the case with ...30...0 the 30 uses up the line's only zero, so nothing is left for the
    // last 0. An expect-next with no match before it searches from the top, and a second search
    // for the same line starts after the first match, so a line can't serve twice. A carriage
    // return at the end is ignored, and near spellings such as #expect: are plain comments.
    const Case cases[] = {
        {"# expect: out count object 3\n", 0},
        {"# expect: out count object 30\n", 0},
        {"# expect: out count object 300\n", 1},
        {"# expect: count object 3\n", 1},    // the kind is part of the line
        {"# expect: out count object\n", 1},  // so is the rest
        {"# expect: out count object ...\n", 0},
        {"# expect: 300 out count object 3\n", 1},  // the frame number is not
        {"# expect-not: out count object 3\n", 1},
        {"# expect-not: out count object 300\n", 0},
        {"# expect-not: error ...\n", 1},
        {"# expect-not: warn ...\n", 0},
        {"# expect-not: error\n", 0},
        {"# expect: error ... no scene named X\n", 0},
        {"# expect: error ... no scene named\n", 1},
        {"# expect: ...hited...\n", 0},
        {"# expect: ... count ... 3\n", 0},
        {"# expect: out ...30...0\n", 1},
        {"# expect: log hited!!!...\n", 0},
        {"# expect: log hited!!!\n# expect-next: out count object 3\n", 0},
        {"# expect: out count object 3\n# expect-next: log hited!!!\n", 1},
        {"# expect: out count object 30\n# expect-next: out count object 30\n", 1},
        {"# expect-next: scene GamePlay_ios\n# expect-next: out count object 30\n# expect-next: error ...\n", 0},
        {"# expect: log hited!!!\r\n", 0},
        {"frames 1\n#expect: nothing at all\n# expecting: nothing\n", 0},
    };
    for (const Case& c : cases) {
        const auto unmet = test::unmet_expectations(c.script, kTrace);
        EXPECT_EQ(unmet.size(), c.unmet) << c.script << (unmet.empty() ? "" : unmet[0]);
    }
}

TEST(TraceExpectations, EachUnmetOneNamesItsScriptLineAndWhatWasSeen) {
    const auto unmet = test::unmet_expectations(
        "frames 1\n# expect: out count object 300\n# expect: log hited!!!\n# expect-next: scene GamePlay_ios\n"
        "# expect-not: error ...\n",
        kTrace);
    // Stops the test on a wrong count, before the lines below index into the list.
    ASSERT_EQ(unmet.size(), 3u);
    EXPECT_EQ(unmet[0], "script line 2: no trace line reads 'out count object 300'");
    EXPECT_EQ(unmet[1], "script line 4: no trace line after '241 log hited!!!' reads 'scene GamePlay_ios'");
    EXPECT_EQ(unmet[2],
              "script line 5: the trace has '360 error script line 9: no scene named X', which reads 'error ...'");
}

}  // namespace
