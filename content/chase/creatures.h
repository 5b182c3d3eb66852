#pragma once
// The chase object templates: crawling and flying creatures, two looks per set.
#include <string>
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng

namespace content {

struct CreatureSet {
    std::string name;
    std::vector<eng::Node*> templates;
    bool flying = false;
};

std::vector<CreatureSet> make_creatures(eng::World& world);

}  // namespace content
