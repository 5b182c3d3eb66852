#pragma once
// What the owner is shown: the last session, totals per set and the favourite prey, as figures.
// A set's catches are the creatures hit in a chase play and the scare objects tapped away in a scare play.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/catch_log/history.h"

struct CatchLog_report {
    std::optional<CatchLog_session> last;
    CatchLog_heat last_heat;
    std::vector<CatchLog_totals> sets;     // chase sets first, each kind by name
    std::optional<std::string> favourite;  // the chase set with the most catches per minute, if any has one
};

CatchLog_report make_catch_log_report(const CatchLog_history& history);

std::int64_t catch_log_catches(const CatchLog_session& s);
std::int64_t catch_log_catches(const CatchLog_totals& t);
double catch_log_minutes(std::int64_t real_ms);
// Zero for no time played.
double catch_log_per_minute(std::int64_t catches, std::int64_t real_ms);

// "report set=NAME sessions=N catches=N minutes=X per_minute=X" for every set, numbers in shortest round-trip form.
std::vector<std::string> catch_log_summary(const CatchLog_report& report);
