/*
 * Reads the stored options in two steps: load() copies the numbers as they stand, and the getters
 * narrow them, so a stored 7 minutes stays 7 in session_minutes but gives 0 seconds.
 */
#include "game/core/Cat_options.h"

#include "engine/prefs/prefs.h"

Cat_options Cat_options::load(const eng::Prefs& prefs) {
    Cat_options o;
    // Only the exact text "TRUE" turns this on; lower case reads as off.
    o.rest_filter = prefs.get_text_or(kRestFilterKey, "FALSE") == "TRUE";
    o.session_minutes = prefs.get_int_or(kSessionMinutesKey, 0);
    o.creature_size = prefs.get_int_or(kCreatureSizeKey, 2);
    o.lock_hold = prefs.get_text_or(kLockHoldKey, "FALSE") == "TRUE";
    o.prey_motion = prefs.get_text_or(kPreyMotionKey, "FALSE") == "TRUE";
    return o;
}

float Cat_options::size_scale() const {
    switch (creature_size) {
        case 1: return 0.7f;
        case 3: return 1.5f;
        default: return 1.0f;
    }
}

std::int32_t Cat_options::session_seconds() const {
    switch (session_minutes) {
        case 5:
        case 10:
        case 15: return session_minutes * 60;
        default: return 0;
    }
}
