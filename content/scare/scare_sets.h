#pragma once
// The four scare sets, two looks each, as inactive templates on the scare scene's stage.
#include <vector>

namespace eng {
class Node;
}

namespace content {

struct ScareSets {
    std::vector<eng::Node*> zombies;
    std::vector<eng::Node*> wolves;
    std::vector<eng::Node*> cats;
    std::vector<eng::Node*> vacuums;
};

// The floor the scare objects stand on, in world units; they wait under it.
inline constexpr float kFloorY = -3.0f;

ScareSets make_scare_sets(eng::Node& stage);

}  // namespace content
