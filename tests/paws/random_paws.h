#pragma once
// A cat left alone with the chase play: taps at random points of the whole screen, at a given
// rate, for a given time, in the simulator. A trial ends early when the play is left.
#include <cstdint>
#include <string>

namespace paws {

struct Trial {
    int width = 750;
    int height = 1334;
    double taps_per_second = 3.0;
    bool lock_hold = false;  // the owner's paw-proof lock
    double seconds = 600.0;
    std::uint64_t seed = 1;
};

struct Outcome {
    bool left = false;
    double after_seconds = 0.0;  // of play, when the play was left
};

// The script of the taps alone: each a touch held a few frames at a random point, then a gap.
std::string taps_script(const Trial& t);

Outcome run(const Trial& t);

}  // namespace paws
