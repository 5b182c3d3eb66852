#include "engine/backend/desktop/pair_kerning.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace eng {
namespace {

// A GPOS table written field by field, offsets patched in once their targets are placed.
class Table {
public:
    std::size_t here() const { return bytes.size(); }
    void u16(std::initializer_list<int> values) {
        for (int v : values) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(v) >> 8));
            bytes.push_back(static_cast<std::uint8_t>(v));
        }
    }
    void tag(const char* t) { bytes.insert(bytes.end(), t, t + 4); }
    std::size_t hole() {
        u16({0});
        return here() - 2;
    }
    // The offset at `at`, from `base`, to where the table ends now.
    void point(std::size_t at, std::size_t base) {
        const std::size_t v = here() - base;
        bytes[at] = static_cast<std::uint8_t>(v >> 8);
        bytes[at + 1] = static_cast<std::uint8_t>(v);
    }
    // A list of one tagged record, pointing to what follows it.
    void one_tagged(const char* t) {
        const std::size_t list = here();
        u16({1});
        tag(t);
        point(hole(), list);
    }
    // A pair adjustment lookup of one subtable, which follows it.
    std::size_t pair_lookup(std::size_t offset_at, std::size_t list) {
        point(offset_at, list);
        const std::size_t lookup = here();
        u16({2, 0, 1});
        point(hole(), lookup);
        return here();
    }
    std::vector<std::uint8_t> bytes;
};

// Glyphs 10 and 11 kern by -50 after 10 (format 1) and glyph class 1 {20, 21} before class 1
// {30} by -7 (format 2), under the script and feature named.
std::vector<std::uint8_t> gpos(const char* script, const char* feature) {
    Table t;
    t.u16({1, 0});
    const std::size_t scripts = t.hole(), features = t.hole(), lookups = t.hole();
    t.point(scripts, 0);
    t.one_tagged(script);
    const std::size_t script_table = t.here();
    const std::size_t lang = t.hole();
    t.u16({0});  // no language records
    t.point(lang, script_table);
    t.u16({0, 0xffff, 1, 0});  // the default language system: no required feature; feature 0
    t.point(features, 0);
    t.one_tagged(feature);
    t.u16({0, 2, 0, 1});  // no parameters; lookups 0 and 1
    t.point(lookups, 0);
    const std::size_t lookup_list = t.here();
    t.u16({2});
    const std::size_t first = t.hole(), second = t.hole();

    std::size_t sub = t.pair_lookup(first, lookup_list);
    t.u16({1});
    std::size_t coverage = t.hole();
    t.u16({0x4, 0, 1});  // x advance of the first glyph only; one pair set
    t.point(t.hole(), sub);
    t.u16({2, 11, -50, 12, 0});
    t.point(coverage, sub);
    t.u16({1, 1, 10});

    sub = t.pair_lookup(second, lookup_list);
    t.u16({2});
    coverage = t.hole();
    t.u16({0x4, 0});
    const std::size_t class1 = t.hole(), class2 = t.hole();
    t.u16({2, 2, 0, 0, 0, -7});  // two classes each side; only class 1 before class 1 kerns
    t.point(coverage, sub);
    t.u16({2, 1, 20, 21, 0});
    t.point(class1, sub);
    t.u16({1, 20, 2, 1, 1});
    t.point(class2, sub);
    t.u16({2, 1, 30, 30, 1});
    return t.bytes;
}

struct Case {
    const char* what;
    std::vector<unsigned> glyphs;
    std::vector<int> changes;
};

TEST(PairKerning, AdjustsTheFirstGlyphOfEachListedPair) {
    const PairKerning kerning(gpos("DFLT", "kern"));
    const Case cases[] = {
        {"a listed pair", {10, 11}, {-50, 0}},
        {"a pair listed with no change", {10, 12}, {0, 0}},
        {"a pair not listed", {11, 10}, {0, 0}},
        {"each pair along a line", {10, 11, 10, 11}, {-50, 0, -50, 0}},
        {"pairs by class", {20, 30, 21, 30, 22, 30}, {-7, 0, -7, 0, 0, 0}},
        {"both lookups on one line", {10, 11, 20, 30}, {-50, 0, -7, 0}},
        {"a single glyph", {10}, {0}},
        {"no glyphs", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(kerning.advance_changes(c.glyphs), c.changes) << c.what;
}

TEST(PairKerning, TakesTheDefaultOrLatinScriptsKernFeatureOnly) {
    const std::vector<unsigned> pair{10, 11};
    EXPECT_EQ(PairKerning(gpos("latn", "kern")).advance_changes(pair), (std::vector<int>{-50, 0}));
    EXPECT_TRUE(PairKerning(gpos("cyrl", "kern")).empty()) << "a script a shaper told none would not pick";
    EXPECT_TRUE(PairKerning(gpos("DFLT", "mark")).empty()) << "another feature";
    EXPECT_TRUE(PairKerning().empty());
}

TEST(PairKerning, ACutOrDamagedTableGivesNoKerningAndNoFault) {
    const std::vector<std::uint8_t> whole = gpos("DFLT", "kern");
    const std::vector<unsigned> glyphs{10, 11, 20, 30, 21, 30};
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const PairKerning cut(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(length)));
        EXPECT_EQ(cut.advance_changes(glyphs).size(), glyphs.size()) << length;
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::vector<std::uint8_t> damaged = whole;
        damaged[at] = 0xff;
        EXPECT_EQ(PairKerning(damaged).advance_changes(glyphs).size(), glyphs.size()) << at;
    }
}

}  // namespace
}  // namespace eng
