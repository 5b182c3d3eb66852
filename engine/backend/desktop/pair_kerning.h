#pragma once
// A font's pair kerning as its GPOS table gives it to a shaper that is told no script or language:
// the 'kern' feature of the default script (or of Latin, where old fonts put it), its pair
// adjustment lookups, each applied along the line in turn.
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class PairKerning {
public:
    PairKerning() = default;
    // A table that is missing, truncated or of an unknown form gives no kerning, never an error.
    explicit PairKerning(std::vector<std::uint8_t> gpos);

    // Font units added to each glyph's advance for the glyph after it, one entry a glyph.
    std::vector<int> advance_changes(std::span<const unsigned> glyphs) const;
    bool empty() const { return subtables_.empty(); }

private:
    // One pair adjustment subtable, as byte offsets into the table.
    struct Subtable {
        std::size_t at = 0;
        unsigned format = 0;
        unsigned value1 = 0;
        unsigned value2 = 0;
        std::size_t lookup = 0;  // the lookup it belongs to: lookups apply one after another
    };

    bool pair_value(const Subtable& s, unsigned first, unsigned second, int& first_advance, int& second_advance) const;
    int coverage_index(std::size_t at, unsigned glyph) const;
    unsigned glyph_class(std::size_t at, unsigned glyph) const;
    std::size_t glyph_range(std::size_t at, unsigned count, unsigned glyph) const;
    unsigned u16(std::size_t at) const;

    std::vector<std::uint8_t> gpos_;
    std::vector<Subtable> subtables_;
};

}  // namespace eng
