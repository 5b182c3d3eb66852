/*
 * Loads the catch log from the settings store and records plays in it. Recording first loads the
 * log to deal with damage: unreadable text is copied to a spare document name, and malformed lines
 * are reported. Only then does the update callback parse the stored text again, add or amend the
 * session and return the new text. The first load serves the checks and warnings; the history that
 * is written comes from the second parse.
 */
#include "game/catch_log/history_store.h"

#include "engine/device/log.h"
#include "engine/prefs/prefs.h"
#include "game/catch_log/history_text.h"

namespace {

constexpr std::size_t kNamedLinesAtMost = 5;

// Seven lines come out as the first five, comma separated, and " and 2 more", which bounds the
// warning's length.
std::string named_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && i < kNamedLinesAtMost; ++i) out += (i ? ", " : "") + lines[i];
    if (lines.size() > kNamedLinesAtMost) out += " and " + std::to_string(lines.size() - kNamedLinesAtMost) + " more";
    return out;
}

CatchLog_loaded read_stored(const std::optional<std::string>& text) {
    CatchLog_loaded out;
    // No document is an ordinary start with an empty history, and `unreadable` stays unset. A
    // stored but empty text is different: the reader rejects it.
    if (!text) return out;
    if (auto history = read_catch_log(*text, out.problem, &out.capped, &out.dropped))
        out.history = std::move(*history);
    else
        out.unreadable = *text;
    return out;
}

}  // namespace

CatchLog_loaded load_catch_log(const eng::Prefs& prefs) { return read_stored(prefs.load_document(kCatchLogDocument)); }

std::string catch_log_capped_warning(const CatchLog_loaded& loaded) {
    if (loaded.capped == 0) return {};
    return "catch log: " + std::to_string(loaded.capped) +
           " stored counts are beyond what play can reach; each is read as " + std::to_string(kCatchLogMostCount);
}

bool record_catch_log_session(eng::Prefs& prefs, eng::Log& log, CatchLog_session session, const CatchLog_heat& heat,
                              const CatchLog_session* replacing) {
    const CatchLog_loaded loaded = load_catch_log(prefs);
    if (loaded.unreadable) {
        std::string aside;
        // Ends at the first number whose name holds no document: with corrupt-1 taken, the copy
        // goes to corrupt-2.
        for (int n = 1; aside.empty(); ++n) {
            const std::string name = std::string(kCatchLogDocument) + ".corrupt-" + std::to_string(n);
            if (!prefs.load_document(name)) aside = name;
        }
        if (!prefs.save_document(aside, *loaded.unreadable)) {
            // Never replaced by a fresh log unless it is kept: the owner's plays may be in there.
            log.warn("catch log: the stored catch log cannot be read (" + loaded.problem + ") and a copy as '" + aside +
                     "' could not be stored (" + std::to_string(loaded.unreadable->size()) +
                     " bytes); the stored log is left as it is, and this play is not saved");
            return false;
        }
        log.warn("catch log: the stored catch log cannot be read (" + loaded.problem + "); kept as '" + aside +
                 "', a fresh catch log starts");
    }
    if (!loaded.dropped.empty())
        log.warn("catch log: " + std::to_string(loaded.dropped.size()) +
                 " malformed lines of the stored catch log are dropped, every other play is kept: " +
                 named_lines(loaded.dropped));
    // Added to the log as the store holds it at this moment: another instance may have recorded a play since.
    return prefs.update_document(kCatchLogDocument, [&](const std::optional<std::string>& stored) {
        CatchLog_loaded now = read_stored(stored);
        if (replacing)
            now.history.amend(*replacing, session, heat);
        else
            now.history.add(session, heat);
        // Malformed lines are gone from the store after this write, and capped counts are stored
        // as the bound, so a later load does not report them again.
        return write_catch_log(now.history);
    });
}
