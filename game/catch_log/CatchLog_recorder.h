#pragma once
// Watches one play session without taking part in it. From the scene's load to the next load it
// counts new touches (fingers not held the frame before, and mouse presses) that no UI button
// takes and where they land, chase creatures hit and scare objects tapped away; when the scene
// goes, it adds the session to
// the catch log in one save; a play still running when the game closes or its page goes out of sight
// is recorded then, and again in the same place when it goes on. Beyond that save it asks nothing of the platform: no
// log line (but the warning for a stored log it cannot read), no sound, no ad call, no random draw.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/catch_log/history.h"

class CatchLog_recorder : public eng::Behaviour<CatchLog_recorder> {
public:
    static constexpr std::string_view kType = "CatchLog_recorder";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"watched", &CatchLog_recorder::watched},
                          eng::RefField{"counted_", &CatchLog_recorder::counted_}};
    }

    CatchLog_kind kind = CatchLog_kind::chase;
    // The parent of the play's creatures (chase) or of its scare objects (scare).
    eng::Ref<eng::Node> watched;

    void start() override;
    void update() override;
    void on_destroy() override;
    // Records the play as it stands: the game may end or go out of sight before the scene goes. A
    // later record of the same play takes the place of this one; nothing new, nothing written.
    void record_so_far();
    // The session so far.
    const CatchLog_session& session() const { return session_; }

private:
    void count_touches();
    void count_hits();
    void landed(eng::Vec2 pixel);

    bool recording_ = false;
    double started_at_ = 0.0;
    CatchLog_session session_;
    std::optional<CatchLog_session> recorded_;  // what the catch log holds of this play
    CatchLog_heat heat_;
    std::vector<int> held_fingers_;
    std::vector<int> fingers_now_;              // kept to spare the frame an allocation
    std::vector<eng::Ref<eng::Node>> counted_;  // hit or tapped, still in play
};

// Records every play running in `world` (CatchLog_recorder::record_so_far): the game is closing or
// its page goes out of sight.
void record_running_plays(eng::World& world);
