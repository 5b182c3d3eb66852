#pragma once
// Builds a simulator script for a long, seeded session: the owner walks menu -> chase play (every
// object set, then mixed mode) -> options from the play-screen controls -> scare play (every set)
// -> bird scene -> menu, over and over, while a cat paws at the screen in bursts.
#include <cstdint>
#include <string>

namespace soak {

struct Plan {
    std::uint64_t seed = 1;
    // Game time the script covers; the last round is cut short and ends in the menu.
    double seconds = 8 * 3600.0;
    // How long the cat plays in one visit of a play scene, drawn per visit.
    double min_play = 60.0;
    double max_play = 240.0;
    int fps = 60;
};

// A plan for this much game time: short runs still visit every scene once, long ones play each
// visit for one to four minutes.
Plan plan_for(double seconds, std::uint64_t seed);

std::string make_script(const Plan& plan);

}  // namespace soak
