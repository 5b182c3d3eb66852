#pragma once
// Where a scare set plays at night: a moonlit yard or a lamp-lit room, each with its own floor,
// backdrop and music notes that suit its light.
#include "engine/core/math.h"

namespace eng {
class World;
}

namespace content {

struct ScareSetting {
    void (*build)(eng::World& world);  // the floor and everything behind the walk
    eng::Vec4 note;                    // the music notes' colour, which reads against its backdrop
};

extern const ScareSetting kMoonlitYard;
extern const ScareSetting kLitRoom;

}  // namespace content
