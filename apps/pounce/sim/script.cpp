#include "apps/pounce/sim/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace pounce {

namespace {

enum class Args { none, name, rest, count, seconds, number, points, point, key };

struct Form {
    const char* verb;
    Args args;
};

constexpr Form kForms[] = {
    {"scene", Args::name},   {"frames", Args::count},  {"seconds", Args::seconds}, {"timescale", Args::number},
    {"touch", Args::points}, {"release", Args::none},  {"click", Args::point},     {"key", Args::key},
    {"press", Args::name},   {"buttons", Args::none},  {"dump", Args::name},       {"count", Args::name},
    {"labels", Args::none},  {"statics", Args::none},  {"set", Args::rest},        {"prefs", Args::none},
    {"ads", Args::none},     {"screenshot", Args::name}, {"report", Args::none},
};

// Frame counts past this would run for days; a typo such as an extra zero should fail fast.
constexpr double kMaxFrames = 1e9;

bool to_number(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto res = std::from_chars(s.data(), end, out);
    return res.ec == std::errc() && res.ptr == end && std::isfinite(out);
}

// Positions and the time scale are kept as floats.
bool fits_float(double v) { return std::abs(v) <= std::numeric_limits<float>::max(); }

std::optional<std::string> check(Command& c, Args form) {
    const auto n = c.args.size();
    switch (form) {
        case Args::none:
            if (n != 0) return c.verb + " takes no arguments";
            return std::nullopt;
        case Args::name:
            if (n != 1) return c.verb + " takes one name";
            return std::nullopt;
        case Args::rest:
            if (n < 2) return "set takes a field and a value";
            return std::nullopt;
        case Args::key:
            if (n != 1 || (c.args[0] != "back" && c.args[0] != "r")) return "key takes back or r";
            return std::nullopt;
        case Args::count:
        case Args::seconds:
        case Args::number:
        case Args::point:
        case Args::points: {
            for (const auto& a : c.args) {
                double v = 0;
                if (!to_number(a, v)) return "'" + a + "' is not a number";
                if ((form == Args::point || form == Args::points || form == Args::number) && !fits_float(v))
                    return "'" + a + "' is too large";
                c.numbers.push_back(v);
            }
            if (form == Args::point && n != 2) return "click takes X Y";
            if (form == Args::points && (n == 0 || n % 2 != 0)) return "touch takes pairs X Y";
            if ((form == Args::count || form == Args::seconds || form == Args::number) && n != 1)
                return c.verb + " takes one number";
            if (form == Args::count && (c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0])))
                return "frames takes a whole number of at least 0";
            if (form == Args::seconds && c.numbers[0] < 0) return "seconds takes a number of at least 0";
            if (form == Args::number && c.numbers[0] < 0) return "timescale takes a number of at least 0";
            if ((form == Args::count && c.numbers[0] > kMaxFrames) || (form == Args::seconds && c.numbers[0] > kMaxFrames / 1000))
                return c.verb + " asks for too many frames";
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

Script parse_script(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        ++line_no;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        Command c;
        c.line = line_no;
        if (!(words >> c.verb)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        const Form* form = nullptr;
        for (const auto& f : kForms)
            if (c.verb == f.verb) form = &f;
        if (!form) {
            script.error = ParseError{line_no, "unknown command '" + c.verb + "'"};
            return script;
        }
        if (auto problem = check(c, form->args)) {
            script.error = ParseError{line_no, *problem};
            return script;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

}  // namespace pounce
