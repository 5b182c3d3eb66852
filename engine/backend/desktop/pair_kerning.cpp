/*
 * Reads pair kerning straight from the big-endian bytes of a GPOS table. The constructor walks
 * script, language, feature and lookup once and leaves a flat list of pair subtables, grouped by
 * lookup in ascending order. advance_changes() then runs that list over a line of glyphs, asking
 * pair_value() about each pair it visits, which finds the glyphs through the coverage and class
 * tables. Reads go through u16(), so a bad offset yields zeros instead of a read outside gpos_.
 */
#include "engine/backend/desktop/pair_kerning.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace eng {

namespace {

// Packs the first letter highest, the same order in which tag_at() joins two big-endian halves, so
// the two can be compared as numbers.
constexpr std::uint32_t tag(const char (&t)[5]) {
    return static_cast<std::uint32_t>(t[0]) << 24 | static_cast<std::uint32_t>(t[1]) << 16 |
           static_cast<std::uint32_t>(t[2]) << 8 | static_cast<std::uint32_t>(t[3]);
}

constexpr unsigned kPairAdjustment = 2;
constexpr unsigned kExtension = 9;
constexpr unsigned kXAdvance = 0x4;

// Each set bit in the low byte stands for one 16-bit field: format 0x5 has two, so its record
// takes 4 bytes.
unsigned value_size(unsigned format) { return 2 * static_cast<unsigned>(std::popcount(format & 0xff)); }

// Bytes into a value record before its x advance.
unsigned x_advance_at(unsigned format) { return 2 * static_cast<unsigned>(std::popcount(format & (kXAdvance - 1))); }

}  // namespace

unsigned PairKerning::u16(std::size_t at) const {
    // Past the end everything reads as 0, so a count taken there ends its loop at once.
    if (at + 2 > gpos_.size()) return 0;
    return static_cast<unsigned>(gpos_[at]) << 8 | gpos_[at + 1];
}

PairKerning::PairKerning(std::vector<std::uint8_t> gpos) : gpos_(std::move(gpos)) {
    // Returning early leaves subtables_ empty, which makes empty() true and every change 0.
    if (gpos_.size() < 10 || u16(0) != 1) return;
    const std::size_t scripts = u16(4), features = u16(6), lookups = u16(8);
    auto tag_at = [this](std::size_t at) { return static_cast<std::uint32_t>(u16(at)) << 16 | u16(at + 2); };

    std::size_t script = 0;
    // The outer loop goes by tag, so DFLT wins over latn wherever each stands in the list. Offset
    // 0 is the table's own header and can mean "not found".
    for (std::uint32_t wanted : {tag("DFLT"), tag("dflt"), tag("latn")}) {
        for (unsigned i = 0, n = u16(scripts); i < n && !script; ++i)
            if (tag_at(scripts + 2 + 6 * i) == wanted) script = scripts + u16(scripts + 6 + 6 * i);
        if (script) break;
    }
    // The script's first field is the offset of its default language system; 0 means it has none,
    // and then there is no kerning.
    if (!script || !u16(script)) return;
    const std::size_t lang = script + u16(script);

    std::vector<unsigned> chosen;
    for (unsigned i = 0, n = u16(lang + 4); i < n; ++i) {
        const unsigned feature = u16(lang + 6 + 2 * i);
        if (feature >= u16(features) || tag_at(features + 2 + 6 * feature) != tag("kern")) continue;
        const std::size_t at = features + u16(features + 6 + 6 * feature);
        for (unsigned k = 0, m = u16(at + 2); k < m; ++k) chosen.push_back(u16(at + 4 + 2 * k));
    }
    // Features may share a lookup, which must count once. Sorting also puts lookups in the order
    // they apply and keeps each one's subtables adjacent, as advance_changes() needs.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

    for (unsigned index : chosen) {
        if (index >= u16(lookups)) continue;
        const std::size_t lookup = lookups + u16(lookups + 2 + 2 * index);
        const unsigned type = u16(lookup);
        for (unsigned s = 0, n = u16(lookup + 4); s < n; ++s) {
            std::size_t at = lookup + u16(lookup + 6 + 2 * s);
            // An extension holds a 32-bit offset counted from itself: at 300, halves 1 and 32 lead
            // to 300 + 65568 = 65868. Extensions of other lookup types fall to the branch below
            // and are skipped.
            if (type == kExtension && u16(at) == 1 && u16(at + 2) == kPairAdjustment)
                at += static_cast<std::size_t>(u16(at + 4)) << 16 | u16(at + 6);
            else if (type != kPairAdjustment)
                continue;
            const unsigned format = u16(at);
            if (format == 1 || format == 2) subtables_.push_back({at, format, u16(at + 4), u16(at + 6), index});
        }
    }
}

// The glyph's position among the covered glyphs, found by binary search, or -1 when it is not
// covered.
int PairKerning::coverage_index(std::size_t at, unsigned glyph) const {
    const unsigned format = u16(at), n = u16(at + 2);
    if (format == 1) {
        for (unsigned lo = 0, hi = n; lo < hi;) {
            const unsigned mid = (lo + hi) / 2, g = u16(at + 4 + 2 * mid);
            if (g == glyph) return static_cast<int>(mid);
            if (g < glyph)
                lo = mid + 1;
            else
                hi = mid;
        }
    } else if (format == 2) {
        // For a range of glyphs 40 to 45 whose value is 10, glyph 42 gives 10 + 42 - 40 = 12.
        if (const std::size_t range = glyph_range(at + 4, n, glyph))
            return static_cast<int>(u16(range + 4) + glyph - u16(range));
    }
    return -1;
}

// The record of the glyph's range (first glyph, last glyph, value) among `count` sorted ones;
// 0 when no range holds it.
std::size_t PairKerning::glyph_range(std::size_t at, unsigned count, unsigned glyph) const {
    for (unsigned lo = 0, hi = count; lo < hi;) {
        const unsigned mid = (lo + hi) / 2;
        const std::size_t range = at + 6 * static_cast<std::size_t>(mid);
        if (glyph < u16(range))
            hi = mid;
        else if (glyph > u16(range + 2))
            lo = mid + 1;
        else
            return range;
    }
    return 0;
}

// An unlisted glyph gets class 0, which is a real class with its own row or column in the pair
// matrix, not a failure.
unsigned PairKerning::glyph_class(std::size_t at, unsigned glyph) const {
    const unsigned format = u16(at);
    if (format == 1) {
        const unsigned start = u16(at + 2), n = u16(at + 4);
        return glyph >= start && glyph - start < n ? u16(at + 6 + 2 * (glyph - start)) : 0;
    }
    if (format == 2)
        if (const std::size_t range = glyph_range(at + 4, u16(at + 2), glyph)) return u16(range + 4);
    return 0;
}

// Whether the subtable holds the pair; its changes to the two glyphs' advances when it does.
bool PairKerning::pair_value(const Subtable& s, unsigned first, unsigned second, int& first_advance,
                             int& second_advance) const {
    const int covered = coverage_index(s.at + u16(s.at + 2), first);
    // Coverage speaks for the first glyph only; false lets the next subtable of the lookup try the
    // pair.
    if (covered < 0) return false;
    const unsigned size1 = value_size(s.value1), size2 = value_size(s.value2);
    std::size_t record = 0;
    if (s.format == 1) {
        if (static_cast<unsigned>(covered) >= u16(s.at + 8)) return false;
        const std::size_t set = s.at + u16(s.at + 10 + 2 * static_cast<unsigned>(covered));
        // Each entry is the second glyph's id followed by both value records: with formats 0x4 and
        // 0 it takes 2 + 2 + 0 = 4 bytes.
        const unsigned stride = 2 + size1 + size2;
        bool found = false;
        for (unsigned lo = 0, hi = u16(set); lo < hi && !found;) {
            const unsigned mid = (lo + hi) / 2, g = u16(set + 2 + stride * mid);
            if (g == second) {
                record = set + 2 + stride * mid + 2;
                found = true;
            } else if (g < second) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        if (!found) return false;
    } else {
        const unsigned class1 = glyph_class(s.at + u16(s.at + 8), first);
        const unsigned class2 = glyph_class(s.at + u16(s.at + 10), second);
        const unsigned count1 = u16(s.at + 12), count2 = u16(s.at + 14);
        // Within these bounds the pair counts as held even if its values are 0, which keeps later
        // subtables of the lookup from being tried.
        if (class1 >= count1 || class2 >= count2) return false;
        // With 5 second classes and 2-byte cells, classes 2 and 3 pick cell 2 * 5 + 3 = 13, at
        // byte 16 + 26 = 42 of the subtable.
        record = s.at + 16 + (static_cast<std::size_t>(class1) * count2 + class2) * (size1 + size2);
    }
    auto advance = [this](std::size_t at, unsigned format) {
        // The cast restores the sign: 0xFFCE is -50, a tighter pair.
        return format & kXAdvance ? static_cast<std::int16_t>(u16(at + x_advance_at(format))) : 0;
    };
    first_advance = advance(record, s.value1);
    second_advance = advance(record + size1, s.value2);
    return true;
}

std::vector<int> PairKerning::advance_changes(std::span<const unsigned> glyphs) const {
    std::vector<int> changes(glyphs.size(), 0);
    // One pass takes the subtables [begin, end) of a single lookup over the whole line; the next
    // lookup adds its changes to the same sums.
    for (std::size_t begin = 0; begin < subtables_.size();) {
        std::size_t end = begin;
        while (end < subtables_.size() && subtables_[end].lookup == subtables_[begin].lookup) ++end;
        for (std::size_t i = 0; i + 1 < glyphs.size();) {
            std::size_t next = i + 1;
            for (std::size_t s = begin; s < end; ++s) {
                int first = 0, second = 0;
                if (!pair_value(subtables_[s], glyphs[i], glyphs[i + 1], first, second)) continue;
                changes[i] += first;
                changes[i + 1] += second;
                // A pair that changes its second glyph too is done with it.
                if (subtables_[s].value2) next = i + 2;
                // The first subtable that holds the pair settles it for this lookup.
                break;
            }
            i = next;
        }
        begin = end;
    }
    return changes;
}

}  // namespace eng
