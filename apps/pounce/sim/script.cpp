/*
 * Turns script text into typed commands, and prints the help from the same table. Each line is cut
 * at `#`, split into words and matched to a row of kVerbs by its first word; that row's function
 * checks the arguments and fills one kind of Action. Problems travel back as optional text, where
 * nothing means success, and parse_script adds the line number. The first problem ends the parse.
 * The table's order is tied to the order of Action's kinds and checked at compile time.
 */
#include "apps/pounce/sim/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "apps/pounce/printable.h"

namespace pounce {

namespace {

// One line split at whitespace. The verb is not empty by the time a row's function sees it, since
// parse_script skips lines without words.
struct Words {
    std::string verb;
    std::vector<std::string> args;
};

// What is wrong with a line, or nothing.
using Problem = std::optional<std::string>;

// One row of the command table: how a line starting with `name` is written, what it does, and
// how its words become the command at `index` in Action.
struct Verb {
    std::string_view name;
    std::string_view args;
    std::string_view help;
    // Worked out from the type that the row's function fills, not written by hand;
    // one_row_per_kind compares it with the row's position.
    std::size_t index;
    // Leaves the Action as it was when it returns a problem.
    Problem (*parse)(const Words&, Action&);
};

// The pointer only carries the variant's type list and is not read, so a null one will do. For
// cmd::Seconds in Action the result is 2. A type that is not in the list gives the number of
// kinds, which matches no row and so fails the compile-time check.
template <class T, class... Ts>
constexpr std::size_t index_in(std::variant<Ts...>*) {
    constexpr bool same[] = {std::is_same_v<T, Ts>...};
    for (std::size_t i = 0; i < sizeof...(Ts); ++i)
        if (same[i]) return i;
    return sizeof...(Ts);
}

// Left undefined on purpose of the match below: a function with another signature has no `type`
// here and cannot become a row.
template <class F>
struct parsed_by;
template <class T>
struct parsed_by<Problem (*)(const Words&, T&)> {
    using type = T;
};

// A table row from a function that fills one kind of command: the kind is read off the function.
template <auto Parse>
constexpr Verb row(std::string_view name, std::string_view args, std::string_view help) {
    using T = typename parsed_by<decltype(Parse)>::type;
    // The lambda captures nothing, because Parse is a template argument, and so converts to the
    // plain function pointer that Verb holds. It fills a fresh command and moves it out only on
    // success, so a parse function may leave its output half filled when it fails.
    return {name, args, help, index_in<T>(static_cast<Action*>(nullptr)), [](const Words& w, Action& out) -> Problem {
                T command;
                Problem problem = Parse(w, command);
                if (!problem) out = std::move(command);
                return problem;
            }};
}

// Frame counts past this would run for days; a typo such as an extra zero should fail fast.
constexpr double kMaxFrames = 1e9;

// The whole word must be a number: "1e3" gives 1000, while "12x" stops at the x and is refused.
// from_chars also reads "inf" and "nan", which the isfinite test turns away.
bool to_number(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto res = std::from_chars(s.data(), end, out);
    return res.ec == std::errc() && res.ptr == end && std::isfinite(out);
}

// Positions and the time scale are kept as floats.
bool fits_float(double v) { return std::abs(v) <= std::numeric_limits<float>::max(); }

// Converts the words in order and stops at the first bad one, leaving the earlier values in `out`.
// With `as_float`, a value beyond float's range is refused here, because the callers cast to float
// without another check: 1e39 is too large, 1e38 passes.
Problem numbers(const Words& w, bool as_float, std::vector<double>& out) {
    for (const auto& a : w.args) {
        double v = 0;
        if (!to_number(a, v)) return "'" + printable(a) + "' is not a number";
        if (as_float && !fits_float(v)) return "'" + printable(a) + "' is too large";
        out.push_back(v);
    }
    return std::nullopt;
}

// A single number, as `frames`, `seconds` and `timescale` take.
Problem one_number(const Words& w, bool as_float, double& out) {
    std::vector<double> v;
    // The words are converted before they are counted, so "frames x y" complains about 'x' rather
    // than about the count.
    if (auto problem = numbers(w, as_float, v)) return problem;
    if (v.size() != 1) return w.verb + " takes one number";
    out = v[0];
    return std::nullopt;
}

// The unused second parameter is what tells row() which kind of command this is.
template <class T>
Problem no_args(const Words& w, T&) {
    if (!w.args.empty()) return w.verb + " takes no arguments";
    return std::nullopt;
}

// Works for a command whose first field is a string, which receives the word. Words are split at
// whitespace, so a name containing a space arrives as two words and is refused.
template <class T>
Problem one_name(const Words& w, T& out) {
    if (w.args.size() != 1) return w.verb + " takes one name";
    out = T{w.args[0]};
    return std::nullopt;
}

Problem frames(const Words& w, cmd::Frames& out) {
    double n = 0;
    if (auto problem = one_number(w, false, n)) return problem;
    // Comparing with the floor refuses 2.5 but lets "1e3" through as 1000 frames.
    if (n < 0 || n != std::floor(n)) return "frames takes a whole number of at least 0";
    // Must come before the cast below: converting a double beyond the integer's range is
    // undefined.
    if (n > kMaxFrames) return "frames asks for too many frames";
    out.count = static_cast<std::uint64_t>(n);
    return std::nullopt;
}

Problem seconds(const Words& w, cmd::Seconds& out) {
    if (auto problem = one_number(w, false, out.seconds)) return problem;
    if (out.seconds < 0) return "seconds takes a number of at least 0";
    // The frame rate is not known here, so the limit is 1e9 / 1000, a million seconds, which stays
    // within kMaxFrames at up to 1000 frames a second.
    if (out.seconds > kMaxFrames / 1000) return "seconds asks for too many frames";
    return std::nullopt;
}

Problem timescale(const Words& w, cmd::TimeScale& out) {
    double scale = 0;
    if (auto problem = one_number(w, true, scale)) return problem;
    // Zero is allowed, and so is the upper limit itself.
    if (scale < 0 || scale > kMaxTimeScale)
        return "timescale takes a number from 0 to " + std::to_string(kMaxTimeScale);
    out.scale = static_cast<float>(scale);
    return std::nullopt;
}

Problem touch(const Words& w, cmd::Touch& out) {
    std::vector<double> v;
    if (auto problem = numbers(w, true, v)) return problem;
    // An empty list is refused too; holding no touch is the job of `release`.
    if (v.empty() || v.size() % 2 != 0) return "touch takes pairs X Y";
    if (v.size() / 2 > kMaxTouches) return "touch takes at most " + std::to_string(kMaxTouches) + " points";
    // Takes the numbers two at a time: "touch 10 20 30 40" gives the points (10, 20) and (30, 40).
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        out.points.push_back({static_cast<float>(v[i]), static_cast<float>(v[i + 1])});
    return std::nullopt;
}

Problem click(const Words& w, cmd::Click& out) {
    std::vector<double> v;
    if (auto problem = numbers(w, true, v)) return problem;
    if (v.size() != 2) return "click takes X Y";
    out.at = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    return std::nullopt;
}

Problem key(const Words& w, cmd::Key& out) {
    if (w.args.size() != 1 || (w.args[0] != "back" && w.args[0] != "r")) return "key takes back or r";
    // Only the two accepted words get this far, so anything but "back" is "r".
    out.key = w.args[0] == "back" ? eng::Key::back : eng::Key::r;
    return std::nullopt;
}

Problem set(const Words& w, cmd::Set& out) {
    if (w.args.size() < 2) return "set takes a field and a value";
    out.field = w.args[0];
    out.value = w.args[1];
    // The value may hold several words, rejoined with single spaces: "set f a   b" stores "a b",
    // whatever the spacing in the script.
    for (std::size_t i = 2; i < w.args.size(); ++i) out.value += " " + w.args[i];
    return std::nullopt;
}

Problem seed(const Words& w, cmd::Seed& out) {
    if (w.args.size() == 1) {
        const std::string& a = w.args[0];
        // The seed is read as an unsigned integer rather than through to_number, so large seeds
        // keep every digit. A minus sign, a fraction or a value past 64 bits falls through to the
        // message below.
        const auto res = std::from_chars(a.data(), a.data() + a.size(), out.seed);
        if (res.ec == std::errc() && res.ptr == a.data() + a.size()) return std::nullopt;
    }
    return "seed takes one whole number";
}

// In the order of Action's kinds.
constexpr Verb kVerbs[] = {
    row<one_name<cmd::Scene>>("scene", "NAME", "load the scene NAME"),
    row<frames>("frames", "N", "run N frames"),
    row<seconds>("seconds", "S", "run ceil(S x fps) frames"),
    row<timescale>("timescale", "X", "set the time scale"),
    row<touch>("touch", "X Y [X Y ...]", "hold these touches from the next frame on"),
    row<no_args<cmd::Release>>("release", "", "hold no touch from the next frame on"),
    row<click>("click", "X Y", "the left mouse button goes down at (X, Y) in the next frame"),
    row<key>("key", "back|r", "the key goes down in the next frame"),
    row<one_name<cmd::Press>>("press", "NODE", "click the button node NODE in the next frame"),
    row<no_args<cmd::Buttons>>("buttons", "", "print each active button"),
    row<one_name<cmd::Dump>>("dump", "NODE", "print every active node named NODE"),
    row<one_name<cmd::Count>>("count", "TAG", "print how many active nodes carry TAG"),
    row<no_args<cmd::Labels>>("labels", "", "print each active text label with its text"),
    row<no_args<cmd::Statics>>("statics", "", "print every field of the game state"),
    row<set>("set", "FIELD VALUE", "write a field of the game state (test switches)"),
    row<no_args<cmd::Prefs>>("prefs", "", "print the settings store"),
    row<no_args<cmd::Ads>>("ads", "", "print the ad client's state"),
    row<one_name<cmd::Screenshot>>("screenshot", "FILE", "write the current frame as a PNG"),
    row<no_args<cmd::Report>>("report", "", "print the catch log per set"),
    row<seed>("seed", "N", "start the random source again from seed N"),
    row<no_args<cmd::Texts>>("texts", "", "print each text drawn in the current frame with its box"),
    row<no_args<cmd::Hide>>("hide", "",
                            "the game goes out of sight (a page hidden or closed): it keeps the running play"),
};

// The sizes are compared first; then each row's kind must sit at the row's own position. A
// missing, doubled or misplaced row therefore stops the build, and a new kind of command needs its
// row at the same place as in Action.
constexpr bool one_row_per_kind() {
    if (std::size(kVerbs) != std::variant_size_v<Action>) return false;
    for (std::size_t i = 0; i < std::size(kVerbs); ++i)
        if (kVerbs[i].index != i) return false;
    return true;
}
static_assert(one_row_per_kind(), "every kind of command has one row, in Action's order");

// The match is exact, including case. The pointer leads into the constant table, so it stays valid
// for the whole run.
const Verb* find_verb(std::string_view name) {
    for (const Verb& v : kVerbs)
        if (v.name == name) return &v;
    return nullptr;
}

}  // namespace

// On a problem the result still holds the commands parsed before it, so a caller has to look at
// `error` before running any of them.
Script parse_script(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // script as written.
        ++line_no;
        // The cut is made at the first `#` wherever it stands, even inside a word: "press A#2"
        // becomes "press A".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream split(raw);
        Words words;
        if (!(split >> words.verb)) continue;
        for (std::string w; split >> w;) words.args.push_back(w);
        const Verb* verb = find_verb(words.verb);
        if (!verb) {
            script.error = ParseError{line_no, "unknown command '" + printable(words.verb) + "'"};
            return script;
        }
        Command c{line_no, {}};
        // The action starts out as the first kind, an empty Scene, and the row's function replaces
        // it on success.
        if (auto problem = verb->parse(words, c.action)) {
            script.error = ParseError{line_no, *problem};
            return script;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

std::string script_help() {
    std::string out;
    for (const Verb& v : kVerbs) {
        std::string usage = std::string(v.name) + (v.args.empty() ? "" : " ") + std::string(v.args);
        // Pads the usage to 26 characters so the help texts line up: "frames N" has 8 and gets 18
        // spaces. A usage of 26 or more still gets one space before its help.
        usage.resize(std::max<std::size_t>(usage.size() + 1, 26), ' ');
        out += "  " + usage + std::string(v.help) + "\n";
    }
    return out;
}

}  // namespace pounce
