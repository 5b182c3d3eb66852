/*
 * Checks the expectation lines of a script against a recorded trace. unmet_expectations splits the
 * trace once, then reads the script from top to bottom and hands each pattern to find, which
 * returns the first trace line that matches accepts. `previous` carries the last matched line from
 * one expectation to the next, so the order of expect and expect-next lines matters, while
 * expect-not neither reads nor moves it.
 */
#include "tests/apps/trace_expectations.h"

#include <cctype>
#include <optional>
#include <sstream>
#include <string_view>

namespace test {

namespace {

struct TraceLine {
    std::string frame;
    std::string body;  // KIND TEXT
};

std::vector<TraceLine> split_trace(const std::string& trace) {
    std::vector<TraceLine> out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        std::size_t digits = 0;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
        // A frame number needs a space after its digits: `240 out count object 30` splits into
        // `240` and the rest, while `12abc` keeps its whole text as body with an empty frame.
        if (digits > 0 && digits < line.size() && line[digits] == ' ')
            out.push_back({line.substr(0, digits), line.substr(digits + 1)});
        else
            out.push_back({"", line});
    }
    return out;
}

// `...` in `want` stands for any run of characters; the rest must match in order, end to end.
bool matches(std::string_view body, std::string_view want) {
    constexpr std::string_view kAny = "...";
    std::size_t gap = want.find(kAny);
    if (gap == std::string_view::npos) return body == want;
    // substr stops at the end of the body, so a body shorter than the fixed start compares unequal
    // instead of being read past its end.
    if (body.substr(0, gap) != want.substr(0, gap)) return false;
    std::size_t at = gap;
    // `at` marks the end of the body text already used up. Middle pieces take their earliest
    // occurrence, which leaves the most room for the later ones.
    for (;;) {
        const std::size_t from = gap + kAny.size();
        gap = want.find(kAny, from);
        const std::string_view piece = want.substr(from, gap == std::string_view::npos ? gap : gap - from);
        // The last piece must end the body without reusing matched text. For `out ...30...0`
        // against `out count object 30`, `30` ends at 19, so the final `0` would need 20
        // characters and the body has 19.
        if (gap == std::string_view::npos)
            return body.size() >= at + piece.size() && body.substr(body.size() - piece.size()) == piece;
        const std::size_t found = body.find(piece, at);
        if (found == std::string_view::npos) return false;
        at = found + piece.size();
    }
}

// The first trace line from `from` on that matches, if any.
std::optional<std::size_t> find(const std::vector<TraceLine>& lines, std::size_t from, std::string_view want) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (matches(lines[i].body, want)) return i;
    return std::nullopt;
}

std::string shown(const TraceLine& line) { return "'" + line.frame + " " + line.body + "'"; }

}  // namespace

std::vector<std::string> unmet_expectations(const std::string& script, const std::string& trace) {
    const std::vector<TraceLine> lines = split_trace(trace);
    std::vector<std::string> unmet;
    std::optional<std::size_t> previous;  // the trace line the last expect or expect-next matched
    std::istringstream in(script);
    int line_no = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_no;
        // getline leaves the `\r` of a CRLF script in place, and it would otherwise become part of
        // the pattern.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = "script line " + std::to_string(line_no) + ": ";
        auto after = [&](std::string_view key) -> std::optional<std::string> {
            if (line.rfind(key, 0) != 0) return std::nullopt;
            return line.substr(key.size());
        };
        if (const auto seen = after("# expect: ")) {
            // A failed expect clears `previous`, so an expect-next after it searches from the
            // first trace line again.
            previous = find(lines, 0, *seen);
            if (!previous) unmet.push_back(where + "no trace line reads '" + *seen + "'");
        } else if (const auto next = after("# expect-next: ")) {
            // Starting one past the match keeps a single trace line from meeting two expectations
            // in a row. When this search fails, `previous` stays where it was.
            const std::size_t from = previous ? *previous + 1 : 0;
            const auto found = find(lines, from, *next);
            if (found)
                previous = found;
            else
                unmet.push_back(where + "no trace line" + (previous ? " after " + shown(lines[*previous]) : "") +
                                " reads '" + *next + "'");
        } else if (const auto unseen = after("# expect-not: ")) {
            if (const auto found = find(lines, 0, *unseen))
                unmet.push_back(where + "the trace has " + shown(lines[*found]) + ", which reads '" + *unseen + "'");
        }
    }
    return unmet;
}

}  // namespace test
