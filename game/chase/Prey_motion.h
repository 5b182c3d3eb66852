#pragma once
// Paces a creature as prey moves: it walks, stops now and then, darts off in short bursts, and
// freezes when a paw lands near it before it runs away from the paw; a flyer climbs out of reach
// and flies off at once. Only the pace and short swerves are its own: the route stays the
// planner's, and the wait rule and hits are the movement's as before.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/device/random.h"

class Prey_motion {
public:
    enum class Phase { walk, pause, dart, freeze, flee };

    static constexpr float kWalkMin = 0.6f, kWalkMax = 2.0f;
    static constexpr float kPauseMin = 0.3f, kPauseMax = 2.0f;
    static constexpr float kDartMin = 0.3f, kDartMax = 0.7f;
    // Of the creature's own speed: a dart never doubles it.
    static constexpr float kDartPaceMin = 1.5f, kDartPaceMax = 2.0f;
    static constexpr float kPauseAfterWalk = 0.6f;
    static constexpr float kDartAfterPause = 0.7f;
    // Short enough that a startled creature is on its way within a fifth of a second.
    static constexpr float kFreezeSeconds = 0.12f;
    static constexpr float kFleeSeconds = 0.7f;
    static constexpr float kFleePace = 2.0f;
    // A flyer's climb, in world units toward the camera, and how long it stays up once no paw is near.
    static constexpr float kRise = 3.0f;
    static constexpr float kRiseSpeed = 12.0f;
    static constexpr float kSinkSpeed = 2.0f;
    static constexpr float kRiseHoldSeconds = 0.8f;

    Prey_motion(std::uint64_t seed, bool flying);

    // Advances by `dt` seconds of scaled time; returns the pace, 0 standing still up to 2.
    float step(float dt);
    // A paw landed near: `away` points from it to the creature, on the ground.
    void startle(eng::Vec3 away);
    // A paw is near without landing: a flyer keeps to its height above it.
    void paw_near();
    // The heading to take at once, when a run from a paw begins; empty otherwise.
    std::optional<eng::Vec3> take_swerve();

    Phase phase() const { return phase_; }
    float phase_seconds() const { return length_; }
    bool fleeing() const { return phase_ == Phase::flee; }
    // The height a flyer's body stands above its own.
    float lift() const { return lift_; }

    static const char* phase_name(Phase p);

private:
    void enter(Phase p, float seconds, float pace);
    void next_phase();

    eng::Random random_;
    bool flying_;
    Phase phase_ = Phase::walk;
    float left_ = 0.0f;
    float length_ = 0.0f;
    float pace_ = 1.0f;
    eng::Vec3 away_{0.0f, 0.0f, 1.0f};
    bool swerve_due_ = false;
    float rise_hold_ = 0.0f;
    float lift_ = 0.0f;
};
