#pragma once
// Watches one play session without taking part in it. From the scene's load to the next load it
// counts new touches (fingers not held the frame before, and mouse presses) that no UI button
// takes and where they land, chase creatures hit and scare objects tapped away; when the scene
// goes, it adds the session to
// the catch log in one save. Beyond that save it asks nothing of the platform: no log line (but the
// warning for a stored log it cannot read), no sound, no ad call, no random draw.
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
    // The session so far.
    const CatchLog_session& session() const { return session_; }

private:
    void count_touches();
    void count_hits();
    void landed(eng::Vec2 pixel);

    bool recording_ = false;
    double started_at_ = 0.0;
    CatchLog_session session_;
    CatchLog_heat heat_;
    std::vector<int> held_fingers_;
    std::vector<int> fingers_now_;              // kept to spare the frame an allocation
    std::vector<eng::Ref<eng::Node>> counted_;  // hit or tapped, still in play
};
