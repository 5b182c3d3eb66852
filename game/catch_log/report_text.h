#pragma once
// The report in words, from the translation tables: codes REPORT_* whose texts hold placeholders
// {0}, {1}, ... filled in here, and the sets' own names (SET_*, HATE_*).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catch_log/report.h"

// The text of a translation code in the language in force.
using CatchLog_translate = std::function<std::string(std::string_view code)>;

struct CatchLog_texts {
    std::string last;       // the last session, or that none is recorded yet
    std::string favourite;  // empty without a favourite
    std::string sets;       // a line per set
};

CatchLog_texts catch_log_texts(const CatchLog_report& report, const CatchLog_translate& translate);

// Each {N} with an argument N becomes that argument; everything else stays as written.
std::string fill_placeholders(std::string_view pattern, const std::vector<std::string>& args);
// "Ladybugs" -> "SET_LADYBUGS"; the scare sets by their menu captions ("VACUUM" -> "HATE_VACUUM").
std::string catch_log_set_code(CatchLog_kind kind, const std::string& set);
// The set's name in the language in force; a set the tables do not know (kept from another build)
// by the name it was stored under.
std::string catch_log_set_name(CatchLog_kind kind, const std::string& set, const CatchLog_translate& translate);
// The table's figures of a set, in its columns' order: plays, minutes, catches, catches per minute.
std::vector<std::string> catch_log_figures(const CatchLog_totals& totals);
