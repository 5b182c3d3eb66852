/*
 * Works as a small timed state machine: step counts the phase down, moves to the next one and
 * returns its pace, while startle and paw_near interrupt from outside. A run's heading waits in
 * away_ until take_swerve collects it.
 */
#include "game/chase/Prey_motion.h"

#include <algorithm>

Prey_motion::Prey_motion(std::uint64_t seed, bool flying) : random_(seed), flying_(flying) {
    enter(Phase::walk, random_.range(kWalkMin, kWalkMax), 1.0f);
}

const char* Prey_motion::phase_name(Phase p) {
    switch (p) {
        case Phase::walk: return "walk";
        case Phase::pause: return "pause";
        case Phase::dart: return "dart";
        case Phase::freeze: return "freeze";
        default: return "flee";
    }
}

void Prey_motion::enter(Phase p, float seconds, float pace) {
    phase_ = p;
    left_ = length_ = seconds;
    pace_ = pace;
    if (p == Phase::flee) swerve_due_ = true;
}

// After a walk a draw of 0.5 gives a pause and 0.65 a dart; a dart or a run goes back to walking.
void Prey_motion::next_phase() {
    switch (phase_) {
        case Phase::walk:
            if (random_.value() < kPauseAfterWalk)
                enter(Phase::pause, random_.range(kPauseMin, kPauseMax), 0.0f);
            else
                enter(Phase::dart, random_.range(kDartMin, kDartMax), random_.range(kDartPaceMin, kDartPaceMax));
            break;
        case Phase::pause:
            if (random_.value() < kDartAfterPause)
                enter(Phase::dart, random_.range(kDartMin, kDartMax), random_.range(kDartPaceMin, kDartPaceMax));
            else
                enter(Phase::walk, random_.range(kWalkMin, kWalkMax), 1.0f);
            break;
        case Phase::freeze: enter(Phase::flee, kFleeSeconds, kFleePace); break;
        default: enter(Phase::walk, random_.range(kWalkMin, kWalkMax), 1.0f); break;
    }
}

float Prey_motion::step(float dt) {
    left_ -= dt;
    // Time overrun is not carried over. In steps of 0.05 a freeze of 0.12 ends on the third.
    if (left_ <= 0.0f) next_phase();
    rise_hold_ = std::max(0.0f, rise_hold_ - dt);
    if (flying_) {
        const float target = rise_hold_ > 0.0f ? kRise : 0.0f;
        // The clamps stop the lift at its target: a full climb takes 0.25 seconds, the descent
        // 1.5.
        lift_ = lift_ < target ? std::min(target, lift_ + kRiseSpeed * dt) : std::max(target, lift_ - kSinkSpeed * dt);
    }
    return pace_;
}

void Prey_motion::startle(eng::Vec3 away) {
    away_ = away;
    if (flying_) {
        rise_hold_ = kRiseHoldSeconds;
        enter(Phase::flee, kFleeSeconds, kFleePace);
    } else if (phase_ == Phase::flee) {
        // Pounced on again while running: it turns from the new paw and keeps running.
        enter(Phase::flee, kFleeSeconds, kFleePace);
    } else if (phase_ != Phase::freeze) {
        enter(Phase::freeze, kFreezeSeconds, 0.0f);
    }
}

void Prey_motion::paw_near() {
    if (flying_) rise_hold_ = kRiseHoldSeconds;
}

std::optional<eng::Vec3> Prey_motion::take_swerve() {
    if (!swerve_due_) return std::nullopt;
    // Cleared so that each start of a run turns the creature only once.
    swerve_due_ = false;
    return away_;
}
