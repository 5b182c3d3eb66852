/*
 * Turns a catch report into finished sentences and table cells. catch_log_texts picks a translated
 * pattern for the last session, for each set and for the favourite, works out the figures and has
 * fill_placeholders put them in. A set's name goes from stored name to translation code to
 * caption. Nothing is kept between calls: the translator comes in as an argument.
 */
#include "game/catch_log/report_text.h"

#include "engine/core/portability.h"
#include "game/core/set_code.h"

namespace {

// One decimal, whatever the language or locale: "2.5".
std::string catch_log_decimal(double v) {
    char buf[32];
    return {buf, eng::port::fixed_chars(buf, buf + sizeof buf, v, 1)};
}

}  // namespace

// Scans the pattern once and never the inserted text, so an argument that itself contains "{1}" is
// left alone. A brace that opens no valid placeholder is copied as one character and the scan goes
// on right behind it: with the argument "a", "{{0} {7}" becomes "{a {7}".
std::string fill_placeholders(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        const std::string_view digits =
            close == std::string_view::npos ? std::string_view{} : pattern.substr(i + 1, close - i - 1);
        std::size_t n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The number must fill the braces completely, so "{}", "{1x}" and a number too large for
        // size_t all stay as written.
        if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() && n < args.size()) {
            out += args[n];
            i = close + 1;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::string catch_log_set_code(CatchLog_kind kind, const std::string& set) {
    // The set stored as "ZOMIBE" has its caption under another spelling, so the plain prefix would
    // give a code that does not match it.
    if (kind == CatchLog_kind::scare) return set == "ZOMIBE" ? "HATE_ZOMBIE" : "HATE_" + set;
    return set_code(set);
}

std::string catch_log_set_name(CatchLog_kind kind, const std::string& set, const CatchLog_translate& translate) {
    const std::string code = catch_log_set_code(kind, set);
    std::string name = translate(code);
    // An empty answer or the code echoed back both count as untranslated.
    return name.empty() || name == code ? set : name;
}

std::vector<std::string> catch_log_figures(const CatchLog_totals& t) {
    const std::int64_t caught = catch_log_catches(t);
    return {std::to_string(t.sessions), catch_log_decimal(catch_log_minutes(t.real_ms)), std::to_string(caught),
            catch_log_decimal(catch_log_per_minute(caught, t.real_ms))};
}

CatchLog_texts catch_log_texts(const CatchLog_report& report, const CatchLog_translate& translate) {
    auto name = [&](CatchLog_kind kind, const std::string& set) { return catch_log_set_name(kind, set, translate); };
    CatchLog_texts out;
    if (const auto& s = report.last) {
        const std::int64_t caught = catch_log_catches(*s);
        out.last =
            fill_placeholders(translate(s->kind == CatchLog_kind::chase ? "REPORT_LAST" : "REPORT_LAST_SCARE"),
                              {name(s->kind, s->set), catch_log_decimal(catch_log_minutes(s->real_ms)),
                               std::to_string(caught), catch_log_decimal(catch_log_per_minute(caught, s->real_ms))});
    } else {
        out.last = translate("REPORT_NONE");
    }
    for (const CatchLog_totals& t : report.sets) {
        const std::int64_t caught = catch_log_catches(t);
        if (!out.sets.empty()) out.sets += '\n';
        out.sets += fill_placeholders(
            translate(t.kind == CatchLog_kind::chase ? "REPORT_SET" : "REPORT_SET_SCARE"),
            {name(t.kind, t.set), std::to_string(t.sessions), catch_log_decimal(catch_log_minutes(t.real_ms)),
             std::to_string(caught), catch_log_decimal(catch_log_per_minute(caught, t.real_ms))});
        // A scare set may share the favourite's name, so the kind is compared too.
        if (report.favourite == t.set && t.kind == CatchLog_kind::chase)
            out.favourite =
                fill_placeholders(translate("REPORT_FAVOURITE"),
                                  {name(t.kind, t.set), catch_log_decimal(catch_log_per_minute(caught, t.real_ms))});
    }
    return out;
}
