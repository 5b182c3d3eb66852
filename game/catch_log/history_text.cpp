/*
 * Turns a catch log history into line-based text and back. Writing puts out the format line, the
 * heat line, the folded totals and then the sessions, with names escaped so that spaces and line
 * ends can serve as separators. Reading walks the text line by line, splits each line into fields
 * and hands them to the reader for its first word, which changes the history only when the whole
 * line is valid. The write and read helpers come in pairs and must agree on field order.
 */
#include "game/catch_log/history_text.h"

#include <charconv>
#include <vector>

namespace {

// Upper case only, for both directions: an escape written with lower-case digits is refused on
// reading.
constexpr std::string_view kHex = "0123456789ABCDEF";

// Writes the separating space and then the name, so "Red fox" becomes " Red%20fox". An empty name
// leaves just the space, which split_fields gives back as an empty field.
void append_escaped(std::string& out, const std::string& name) {
    out += ' ';
    // Unsigned, so that bytes of 0x80 and above, as in UTF-8 names, do not compare as negative and
    // get escaped; they pass through unchanged.
    for (unsigned char c : name) {
        if (c <= ' ' || c == '%' || c == 0x7F) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
}

void append_number(std::string& out, std::int64_t v) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion has room. No
    // terminator is written; the returned pointer marks the end.
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void append_count(std::string& out, std::int64_t v) {
    out += ' ';
    append_number(out, v);
}

std::optional<std::string> unescaped(std::string_view field) {
    if (field.find('%') == std::string_view::npos) return std::string(field);
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        // Both digits must lie inside the field: "%4" at the end is refused, while "%41" just
        // fits.
        if (i + 2 >= field.size()) return std::nullopt;
        const auto hi = kHex.find(field[i + 1]);
        const auto lo = kHex.find(field[i + 2]);
        if (hi == std::string_view::npos || lo == std::string_view::npos) return std::nullopt;
        // The reverse of append_escaped: "%20" gives 2 * 16 + 0 = 32, a space.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// Cuts at every single space, so two in a row yield an empty field and an empty line yields one
// empty field. There is thus always an out[0] to look at. The views point into the caller's text
// and must not outlive it.
void split_fields(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ') {
            out.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
}

std::optional<std::int64_t> count(std::string_view field) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    // The end check refuses trailing characters, as in "12x". An empty field and a number too
    // large for 64 bits fail through `ec`.
    if (ec != std::errc() || end != field.data() + field.size() || v < 0) return std::nullopt;
    return v;
}

// A recorded count; one beyond what play can reach is read as that bound, and counted in `capped`.
std::optional<std::int64_t> recorded(std::string_view field, std::size_t& capped) {
    const auto v = count(field);
    // A stored 2 * 10^15 is read as 10^15 and tallied, but a number past 64 bits has already
    // failed in count and makes the line malformed.
    if (!v || *v <= kCatchLogMostCount) return v;
    ++capped;
    return kCatchLogMostCount;
}

std::optional<CatchLog_kind> kind_of(std::string_view field) {
    if (field == "chase") return CatchLog_kind::chase;
    if (field == "scare") return CatchLog_kind::scare;
    return std::nullopt;
}

// A line as it appears in a log line: outside input, so kept short.
std::string shown_line(std::string_view line) {
    constexpr std::size_t most = 60;
    return line.size() <= most ? std::string(line) : std::string(line.substr(0, most)) + "...";
}

const char* kind_name(CatchLog_kind kind) { return kind == CatchLog_kind::chase ? "chase" : "scare"; }

template <class Record>
void append_counts(std::string& out, const Record& r) {
    // Sessions and totals share these four field names, so one template serves both. The order
    // must match read_counts, since the text carries no labels.
    for (std::int64_t v : {r.real_ms, r.touches, r.catches, r.taps}) append_count(out, v);
    out += '\n';
}

// Reads MS TOUCHES CATCHES TAPS from fields[first..].
template <class Record>
bool read_counts(const std::vector<std::string_view>& f, std::size_t first, Record& r, std::size_t& capped) {
    // There is no size check here: callers make sure that first + 3 is a valid index. `capped` may
    // grow even when another field then fails, which is why the caller tallies per line.
    const auto ms = recorded(f[first], capped), touches = recorded(f[first + 1], capped),
               catches = recorded(f[first + 2], capped), taps = recorded(f[first + 3], capped);
    if (!ms || !touches || !catches || !taps) return false;
    r.real_ms = *ms;
    r.touches = *touches;
    r.catches = *catches;
    r.taps = *taps;
    return true;
}

// Fills `heat` as it goes and may leave it half filled on failure, so it must be given a scratch
// object.
bool read_heat(const std::vector<std::string_view>& f, CatchLog_heat& heat, std::size_t& capped) {
    if (f.size() < 3 || count(f[1]) != CatchLog_heat::kColumns || count(f[2]) != CatchLog_heat::kRows) return false;
    for (std::size_t i = 3; i < f.size(); ++i) {
        const auto colon = f[i].find(':');
        if (colon == std::string_view::npos) return false;
        const auto cell = count(f[i].substr(0, colon));
        const auto n = recorded(f[i].substr(colon + 1), capped);
        // Cells are numbered row by row from 0 to 239; with 12 columns, "14:3" puts 3 touches in
        // column 2 of row 1.
        if (!cell || !n || *cell >= static_cast<std::int64_t>(heat.cells.size())) return false;
        heat.cells[static_cast<std::size_t>(*cell)] = *n;
    }
    return true;
}

bool read_total(const std::vector<std::string_view>& f, CatchLog_history& h, std::size_t& capped) {
    // The word "total", kind, set, sessions and four counts make 8 fields; this check also covers
    // the indexing below and in read_counts.
    if (f.size() != 8) return false;
    CatchLog_totals t;
    const auto kind = kind_of(f[1]);
    const auto set = unescaped(f[2]);
    const auto sessions = recorded(f[3], capped);
    if (!kind || !set || !sessions || !read_counts(f, 4, t, capped)) return false;
    t.kind = *kind;
    t.set = *set;
    t.sessions = *sessions;
    h.folded.push_back(std::move(t));
    return true;
}

bool read_session(const std::vector<std::string_view>& f, CatchLog_history& h, std::size_t& capped) {
    // Also 8 fields, but with the scene where a total has its set and the set where a total has
    // its session count.
    if (f.size() != 8) return false;
    CatchLog_session s;
    const auto kind = kind_of(f[1]);
    const auto scene = unescaped(f[2]);
    const auto set = unescaped(f[3]);
    if (!kind || !scene || !set || !read_counts(f, 4, s, capped)) return false;
    s.kind = *kind;
    s.scene = *scene;
    s.set = *set;
    h.sessions.push_back(std::move(s));
    return true;
}

}  // namespace

std::string write_catch_log(const CatchLog_history& history) {
    std::string out = "catch_log " + std::to_string(kCatchLogFormat) + "\nheat";
    out.reserve(64 * (history.sessions.size() + history.folded.size()) + 4096);
    append_count(out, CatchLog_heat::kColumns);
    append_count(out, CatchLog_heat::kRows);
    for (std::size_t i = 0; i < history.last_heat.cells.size(); ++i) {
        // Zero cells are left out, and the reader starts from an all-zero grid, so they come back
        // as zero.
        if (history.last_heat.cells[i] == 0) continue;
        append_count(out, static_cast<std::int64_t>(i));
        out += ':';
        append_number(out, history.last_heat.cells[i]);
    }
    out += '\n';
    for (const CatchLog_totals& t : history.folded) {
        out += "total ";
        out += kind_name(t.kind);
        append_escaped(out, t.set);
        append_count(out, t.sessions);
        append_counts(out, t);
    }
    for (const CatchLog_session& s : history.sessions) {
        out += "session ";
        out += kind_name(s.kind);
        append_escaped(out, s.scene);
        append_escaped(out, s.set);
        append_counts(out, s);
    }
    return out;
}

std::optional<CatchLog_history> read_catch_log(std::string_view text, std::string& problem, std::size_t* capped,
                                               std::vector<std::string>* dropped) {
    CatchLog_history history;
    std::size_t beyond = 0;
    std::vector<std::string_view> f;
    bool heat_seen = false;
    std::size_t line_no = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const bool cut = end == std::string_view::npos;
        // On a last line without a line end, `end` is npos and substr takes all that is left.
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(cut ? text.size() : end + 1);
        ++line_no;
        split_fields(line, f);
        std::size_t line_beyond = 0;  // counted only for a line that is kept
        auto read_line = [&] {
            // Refused even if it looks complete, because a shortened number still parses: "125"
            // cut after two digits would read as 12.
            if (cut) return false;
            if (line_no == 1) return line == "catch_log " + std::to_string(kCatchLogFormat);
            // A second heat line falls through to the final return and counts as malformed, so the
            // first valid one stands.
            if (f[0] == "heat" && !heat_seen) {
                CatchLog_heat heat;  // whole or not at all
                if (!read_heat(f, heat, line_beyond)) return false;
                heat_seen = true;
                history.last_heat = heat;
                return true;
            }
            if (f[0] == "total") return read_total(f, history, line_beyond);
            if (f[0] == "session") return read_session(f, history, line_beyond);
            return false;
        };
        if (read_line()) {
            beyond += line_beyond;
            continue;
        }
        const std::string what = cut ? "the text ends inside line " + std::to_string(line_no)
                                     : "line " + std::to_string(line_no) + " is malformed";
        // The first line names the format, so a failure there ends the read even when `dropped` is
        // given; nothing below it could be interpreted.
        if (line_no == 1 || !dropped) {
            problem = line_no == 1 && !cut ? "not a catch log of format " + std::to_string(kCatchLogFormat) : what;
            return std::nullopt;
        }
        dropped->push_back("line " + std::to_string(line_no) + " (" + shown_line(line) + ")");
    }
    // The loop counts a line for any text at all, so zero means there was none.
    if (line_no == 0) {
        problem = "the text is empty";
        return std::nullopt;
    }
    if (capped) *capped = beyond;
    return history;
}
