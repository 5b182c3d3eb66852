#include "engine/render/line_break.h"

#include <algorithm>

namespace eng {

namespace {

struct Glyph {
    std::size_t begin = 0, end = 0;
    char32_t cp = 0;
};

// Invalid bytes stand alone, one glyph each.
std::vector<Glyph> decode(std::string_view s) {
    std::vector<Glyph> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        std::size_t n = 1;
        for (; n < len && i + n < s.size(); ++n) {
            const auto c = static_cast<unsigned char>(s[i + n]);
            if ((c & 0xC0) != 0x80) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (n < len) cp = 0xFFFD, n = 1;
        out.push_back({i, i + n, cp});
        i += n;
    }
    return out;
}

enum class Kind { space, zwsp, hiragana, katakana, ideograph, wide_mark, hangul, digit, other };

Kind kind_of(char32_t c) {
    if (c == U' ' || c == U'\t' || c == 0x3000) return Kind::space;
    if (c == 0x200B) return Kind::zwsp;
    if (c >= 0x3041 && c <= 0x309F) return Kind::hiragana;
    if ((c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return Kind::katakana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x3005 && c <= 0x3007))
        return Kind::ideograph;
    if ((c >= 0x3000 && c <= 0x303F) || c == 0x30FB || (c >= 0xFF00 && c <= 0xFF65)) return Kind::wide_mark;
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
        return Kind::hangul;
    if ((c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19)) return Kind::digit;
    return Kind::other;
}

bool is_wide(Kind k) {
    return k == Kind::hiragana || k == Kind::katakana || k == Kind::ideograph || k == Kind::wide_mark;
}

bool in(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// Joins the character before it into one grapheme cluster: combining and voicing marks,
// variation selectors, the zero-width joiner, skin tones, tag characters, Hangul vowel and final jamo.
bool extends(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A || c == 0xFF9E ||
           c == 0xFF9F || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0x1160 && c <= 0x11FF);
}

bool regional_indicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Whether glyph i starts a grapheme cluster: not a mark on the one before, not after a joiner,
// not the second letter of a flag.
std::vector<bool> cluster_starts(const std::vector<Glyph>& glyphs) {
    std::vector<bool> starts(glyphs.size() + 1, true);
    std::size_t indicators = 0;  // regional indicators in a row just before glyph i
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t c = glyphs[i].cp;
        if (i > 0)
            starts[i] = !extends(c) && glyphs[i - 1].cp != 0x200D && !(regional_indicator(c) && indicators % 2 == 1);
        indicators = regional_indicator(c) ? indicators + 1 : 0;
    }
    return starts;
}

// Closing punctuation, small kana, the long-vowel and iteration marks: never at a line's start.
bool no_break_before(char32_t c) {
    return in(c, U",.:;!?)]}%\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301F"
                 U"\u30FB\u30FC\u309D\u309E\u30FD\u30FE\u3005\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D"
                 U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
                 U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6") ||
           (c >= 0x31F0 && c <= 0x31FF);
}

// Opening punctuation: never at a line's end.
bool no_break_after(char32_t c) {
    return in(c, U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B");
}

// How well a line may end between a and b: not at all, if need be, or well.
enum class Break { never, if_need_be, well };

Break break_between(char32_t a, char32_t b, bool japanese) {
    const Kind ka = kind_of(a), kb = kind_of(b);
    if (kb == Kind::space || kb == Kind::zwsp) return Break::never;
    if (no_break_before(b)) return Break::never;
    if (ka == Kind::space || ka == Kind::zwsp) return Break::well;
    if (no_break_after(a)) return Break::never;
    if (no_break_after(b) && is_wide(kb)) return Break::well;   // before an opening mark: 画面|（オプション）
    if (ka == Kind::digit && is_wide(kb)) return Break::never;  // a number keeps its unit: 5秒, 1回
    if (!is_wide(ka) && !is_wide(kb)) return Break::never;      // words, Korean included, break at spaces
    if (!japanese) return Break::well;
    // Japanese breaks between phrases: after punctuation, and where a word in another script
    // follows kana (画面を|走る, プレイ|画面); inside a run of kana only to fill a line; never
    // inside a word in kanji or katakana.
    if (ka == Kind::wide_mark || !is_wide(ka) || !is_wide(kb)) return Break::well;
    if (ka == Kind::hiragana) return kb == Kind::hiragana ? Break::if_need_be : Break::well;
    const bool script_change =
        (ka == Kind::katakana && kb == Kind::ideograph) || (ka == Kind::ideograph && kb == Kind::katakana);
    return script_change ? Break::well : Break::never;
}

constexpr float kFullEnough = 0.5f;

bool counts_alone(char32_t c) {
    const Kind k = kind_of(c);
    return k != Kind::space && k != Kind::zwsp && !no_break_before(c);
}

bool is_digit(char32_t c) { return kind_of(c) == Kind::digit; }

class Paragraph {
public:
    Paragraph(std::string_view text, const TextWidth& width_of)
        : text_(text), glyphs_(decode(text)), cluster_starts_(cluster_starts(glyphs_)), width_of_(width_of) {
        bool japanese = false;
        for (const Glyph& g : glyphs_)
            japanese = japanese || kind_of(g.cp) == Kind::hiragana || kind_of(g.cp) == Kind::katakana;
        breaks_.assign(glyphs_.size() + 1, Break::never);
        for (std::size_t i = 1; i < glyphs_.size(); ++i)
            if (cluster_starts_[i]) breaks_[i] = break_between(glyphs_[i - 1].cp, glyphs_[i].cp, japanese);
        breaks_[glyphs_.size()] = Break::well;
    }

    std::size_t size() const { return glyphs_.size(); }
    bool can_break(std::size_t i) const { return breaks_[i] != Break::never; }
    bool breaks_well(std::size_t i) const { return breaks_[i] == Break::well; }
    bool space_at(std::size_t i) const {
        const Kind k = kind_of(glyphs_[i].cp);
        return k == Kind::space || k == Kind::zwsp;
    }
    char32_t at(std::size_t i) const { return glyphs_[i].cp; }
    bool starts_cluster(std::size_t i) const { return cluster_starts_[i]; }
    // A cut at i that a reader would not mind: between clusters, with no closing mark after it,
    // no opening mark before it, and not inside a number with its unit (12.5km, 15分).
    bool cuts_cleanly(std::size_t i) const {
        if (i == size()) return true;
        if (!starts_cluster(i) || no_break_before(at(i)) || no_break_after(at(i - 1))) return false;
        return !in_number(i);
    }

    // Glyphs [from, to) as drawn: no space at either end, no zero-width space.
    std::string line(std::size_t from, std::size_t to) const {
        while (from < to && space_at(from)) ++from;
        while (to > from && space_at(to - 1)) --to;
        std::string out;
        for (std::size_t i = from; i < to; ++i)
            if (kind_of(glyphs_[i].cp) != Kind::zwsp)
                out += text_.substr(glyphs_[i].begin, glyphs_[i].end - glyphs_[i].begin);
        return out;
    }
    float width(std::size_t from, std::size_t to) const { return width_of_(line(from, to)); }
    bool fits(std::size_t from, std::size_t to, float max_width) const { return width(from, to) <= max_width; }

private:
    // Whether a cut at i falls inside a number (digits with a point or comma between them) or
    // between it and the unit that follows it (letters, or one wide character).
    bool in_number(std::size_t i) const {
        const char32_t before = at(i - 1), after = at(i);
        if (is_digit(before)) return !space_at(i);
        if ((before == U'.' || before == U',') && i >= 2 && is_digit(at(i - 2))) return is_digit(after);
        if (!is_latin_letter(before) || !is_latin_letter(after)) return false;
        std::size_t j = i - 1;
        while (j > 0 && is_latin_letter(at(j - 1))) --j;
        return j > 0 && is_digit(at(j - 1));
    }
    static bool is_latin_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

    std::string_view text_;
    std::vector<Glyph> glyphs_;
    std::vector<bool> cluster_starts_;
    std::vector<Break> breaks_;
    const TextWidth& width_of_;
};

// Whether glyphs [from, end) are a number alone: digits, with points or commas among them.
bool number_only(const Paragraph& p, std::size_t from) {
    bool digit = false;
    for (std::size_t i = from; i < p.size(); ++i) {
        if (is_digit(p.at(i)))
            digit = true;
        else if (!p.space_at(i) && p.at(i) != U'.' && p.at(i) != U',')
            return false;
    }
    return digit;
}

// Whether a word ends at c: a space, or punctuation that closes or ends a phrase (、。, .).
bool ends_word(char32_t c) {
    const Kind k = kind_of(c);
    return k == Kind::space || k == Kind::zwsp || k == Kind::wide_mark || no_break_before(c);
}

// The end of the line that starts at `from`: the last break that fits, else the last clean cut
// that fits, else the last cut between clusters that fits, else the shortest clean cut, else the
// shortest cut between clusters.
std::size_t line_end(const Paragraph& p, std::size_t from, float max_width) {
    std::size_t well = 0, any = 0;
    for (std::size_t i = from + 1; i <= p.size(); ++i) {
        if (!p.can_break(i)) continue;
        if (!p.fits(from, i, max_width)) break;
        any = i;
        if (p.breaks_well(i)) well = i;
    }
    if (any == p.size()) return any;
    // A good break that leaves the line less than half full gives way to a lesser one.
    if (well && (well == any || p.width(from, well) >= kFullEnough * max_width)) return well;
    if (any) return any;
    std::size_t fit = from;
    for (std::size_t i = from + 1; i <= p.size() && p.fits(from, i, max_width); ++i) fit = i;
    for (std::size_t c = fit; c > from; --c)
        if (p.cuts_cleanly(c)) return c;
    for (std::size_t c = fit; c > from; --c)
        if (p.starts_cluster(c)) return c;
    for (std::size_t c = from + 1; c <= p.size(); ++c)
        if (p.cuts_cleanly(c)) return c;
    std::size_t c = from + 1;
    while (!p.starts_cluster(c)) ++c;
    return c;
}

}  // namespace

std::vector<std::string> break_lines(std::string_view paragraph, float max_width, const TextWidth& width_of) {
    const Paragraph p(paragraph, width_of);
    std::vector<std::size_t> starts;
    std::size_t from = 0;
    while (from < p.size() && p.space_at(from)) ++from;
    while (from < p.size()) {
        starts.push_back(from);
        from = line_end(p, from, max_width);
        while (from < p.size() && p.space_at(from)) ++from;
    }
    // A last line of one character takes more from the line above, at its latest good break that
    // fits; none inside a word (知らない|猫 stays, never 知らな|い猫). A last line that is only a
    // number (a version, 1.0) takes the whole word before it.
    if (starts.size() >= 2) {
        const std::size_t last = starts.back(), above = starts[starts.size() - 2];
        std::size_t alone = 0;
        for (std::size_t i = last; i < p.size(); ++i) alone += p.starts_cluster(i) && counts_alone(p.at(i)) ? 1 : 0;
        const bool number = number_only(p, last);
        if (alone <= 1 || number)
            for (std::size_t i = last - 1; i > above; --i)
                if (p.breaks_well(i) && !p.space_at(i) && (!number || ends_word(p.at(i - 1))) &&
                    p.fits(i, p.size(), max_width)) {
                    starts.back() = i;
                    break;
                }
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < starts.size(); ++i)
        lines.push_back(p.line(starts[i], i + 1 < starts.size() ? starts[i + 1] : p.size()));
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::string wrap_text(std::string_view utf8, float max_width, const TextWidth& width_of) {
    std::string out;
    for (std::size_t from = 0;;) {
        const std::size_t nl = utf8.find('\n', from);
        const std::string_view paragraph = utf8.substr(from, nl == std::string_view::npos ? nl : nl - from);
        const std::vector<std::string> lines = break_lines(paragraph, max_width, width_of);
        for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
        if (nl == std::string_view::npos) return out;
        out += '\n';
        from = nl + 1;
    }
}

}  // namespace eng
