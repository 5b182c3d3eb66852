#pragma once
// The options that suit play to the cat: a filter for a resting paw or body, a session length, the
// creatures' size, a lock that random paws cannot open and prey that pauses, darts and flees. Kept in the settings
// store beside the four menu options; each play reads them when it starts, so a play started directly honours them too.
#include <cstdint>

namespace eng {
class Prefs;
}

struct Cat_options {
    static constexpr const char* kRestFilterKey = "rest_filter";
    static constexpr const char* kSessionMinutesKey = "session_minutes";
    static constexpr const char* kCreatureSizeKey = "creature_size";
    static constexpr const char* kLockHoldKey = "lock_hold";
    static constexpr const char* kPreyMotionKey = "prey_motion";

    bool rest_filter = false;
    std::int32_t session_minutes = 0;  // 0: unlimited
    std::int32_t creature_size = 2;    // 1 small, 2 normal, 3 large
    // The play's lock opens only for a press held still on it, which random paws do not make.
    bool lock_hold = false;
    // Creatures pause, dart and flee from a paw instead of gliding at one pace.
    bool prey_motion = false;

    static Cat_options load(const eng::Prefs& prefs);
    // Any stored size other than small or large plays at the normal size.
    float size_scale() const;
    // Minutes outside the offered choices count as unlimited.
    std::int32_t session_seconds() const;
};
