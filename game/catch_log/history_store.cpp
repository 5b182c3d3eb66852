#include "game/catch_log/history_store.h"

#include "engine/device/log.h"
#include "engine/prefs/prefs.h"
#include "game/catch_log/history_text.h"

CatchLog_loaded load_catch_log(const eng::Prefs& prefs) {
    CatchLog_loaded out;
    const std::optional<std::string> text = prefs.load_document(kCatchLogDocument);
    if (!text) return out;
    if (auto history = read_catch_log(*text, out.problem, &out.capped))
        out.history = std::move(*history);
    else
        out.unreadable = *text;
    return out;
}

std::string catch_log_capped_warning(const CatchLog_loaded& loaded) {
    if (loaded.capped == 0) return {};
    return "catch log: " + std::to_string(loaded.capped) +
           " stored counts are beyond what play can reach; each is read as " + std::to_string(kCatchLogMostCount);
}

bool record_catch_log_session(eng::Prefs& prefs, eng::Log& log, CatchLog_session session, const CatchLog_heat& heat) {
    CatchLog_loaded loaded = load_catch_log(prefs);
    if (loaded.unreadable) {
        std::string aside;
        for (int n = 1; aside.empty(); ++n) {
            const std::string name = std::string(kCatchLogDocument) + ".corrupt-" + std::to_string(n);
            if (!prefs.load_document(name)) aside = name;
        }
        prefs.save_document(aside, *loaded.unreadable);
        log.warn("catch log: the stored catch log cannot be read (" + loaded.problem + "); kept as '" + aside +
                 "', a fresh catch log starts");
    }
    loaded.history.add(std::move(session), heat);
    return prefs.save_document(kCatchLogDocument, write_catch_log(loaded.history));
}
