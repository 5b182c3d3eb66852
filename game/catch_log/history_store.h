#pragma once
// The catch log in the settings store, as the document "catch_log".
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/catch_log/history.h"

namespace eng {
class Log;
class Prefs;
}  // namespace eng

inline constexpr const char* kCatchLogDocument = "catch_log";

struct CatchLog_loaded {
    CatchLog_history history;               // empty when nothing readable is stored
    std::optional<std::string> unreadable;  // the stored text, when this build cannot read it
    std::string problem;                    // why not
    std::size_t capped = 0;                 // stored counts too big to be real, read as kCatchLogMostCount
    std::vector<std::string> dropped;       // malformed lines left out, as log text
};

// The warning for a log with counts that cannot be real; empty when it has none.
std::string catch_log_capped_warning(const CatchLog_loaded& loaded);

CatchLog_loaded load_catch_log(const eng::Prefs& prefs);

// Adds the session to the log as the store holds it at that moment (another instance on the same
// store may have added its own) and saves it in one write. Malformed lines are dropped, with one
// warning that names them; every valid play is kept. A stored log that cannot be read at all is first
// kept under "catch_log.corrupt-N" (never over an earlier one), with a warning, and a fresh log
// starts; when that copy cannot be stored, the log is left as it is and the session is not saved.
// With `replacing`, what an earlier call recorded of the same play, the session takes its place
// instead of being added (CatchLog_history::amend). False when the store could not keep the log
// durably.
bool record_catch_log_session(eng::Prefs& prefs, eng::Log& log, CatchLog_session session, const CatchLog_heat& heat,
                              const CatchLog_session* replacing = nullptr);
