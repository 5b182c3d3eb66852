#pragma once
// Click and hit effect templates: UI pictures that grow, fade and remove themselves.
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng

namespace content {

struct Effects {
    eng::Node* click = nullptr;
    std::vector<eng::Node*> hits;
};

Effects make_effects(eng::World& world);

}  // namespace content
