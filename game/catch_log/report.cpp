/*
 * Works out the figures of a report from the history: the last session with its touches, the
 * totals per set, and the chase set with the best catch rate. The same helpers choose the count by
 * kind and compute the rate, so pictures and texts show matching figures.
 */
#include "game/catch_log/report.h"

#include "engine/core/format.h"

std::int64_t catch_log_catches(const CatchLog_session& s) {
    return s.kind == CatchLog_kind::chase ? s.catches : s.taps;
}

std::int64_t catch_log_catches(const CatchLog_totals& t) { return t.kind == CatchLog_kind::chase ? t.catches : t.taps; }

double catch_log_minutes(std::int64_t real_ms) { return static_cast<double>(real_ms) / 60000.0; }

double catch_log_per_minute(std::int64_t catches, std::int64_t real_ms) {
    // The test avoids a division by zero. 5 catches in 120000 ms are 2 minutes and give 2.5.
    return real_ms > 0 ? static_cast<double>(catches) / catch_log_minutes(real_ms) : 0.0;
}

CatchLog_report make_catch_log_report(const CatchLog_history& history) {
    CatchLog_report r;
    if (!history.sessions.empty()) {
        r.last = history.sessions.back();
        r.last_heat = history.last_heat;
    }
    r.sets = history.totals();
    double best = 0.0;
    for (const CatchLog_totals& t : r.sets) {
        const double rate = catch_log_per_minute(catch_log_catches(t), t.real_ms);
        // Starting from zero with a strict comparison means a set without catches is never the
        // favourite, and on a tie the first by name stays.
        if (t.kind == CatchLog_kind::chase && rate > best) {
            best = rate;
            r.favourite = t.set;
        }
    }
    return r;
}

std::vector<std::string> catch_log_summary(const CatchLog_report& report) {
    std::vector<std::string> lines;
    for (const CatchLog_totals& t : report.sets)
        lines.push_back("report set=" + t.set + " sessions=" + std::to_string(t.sessions) +
                        " catches=" + std::to_string(catch_log_catches(t)) +
                        " minutes=" + eng::format_number(catch_log_minutes(t.real_ms)) +
                        " per_minute=" + eng::format_number(catch_log_per_minute(catch_log_catches(t), t.real_ms)));
    return lines;
}
