#pragma once
// The parts every scare object template has. Templates are inactive nodes of the scare scene,
// laid out on its stage in stage units; their bodies are modelled in world units.
#include <string>

#include "engine/core/node.h"

namespace content {

// The scare object's way, in world units: it waits under the floor at `ready`, rises to
// `start`, walks to `turn` and back.
struct ScarePath {
    eng::Vec3 ready;
    eng::Vec3 start;
    eng::Vec3 turn;
};

struct ScareLook {
    std::string name;
    ScarePath path;
    float speed = 1.0f;
    std::string sound;
    // The tap target: a box around the body, in world units.
    eng::Vec3 tap_size{2.0f};
};

// World units to the stage's own.
eng::Vec3 on_stage(eng::Vec3 world);

// Makes the tagged, inactive template under `stage` with its manager, looping sound and tap
// target, and returns the node its figure is drawn under: a child of the body, the node that
// turns at the turning point, facing the viewer.
eng::Node& scare_object(eng::Node& stage, const ScareLook& look);
// The template's own node, from the figure node scare_object gave.
inline eng::Node* template_of(eng::Node& figure) { return figure.parent()->parent(); }

}  // namespace content
