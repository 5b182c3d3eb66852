#pragma once
// The chase object templates: crawling and flying creatures, two looks per set.
#include <string>
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng

namespace content {

// Creatures walk on this plane; arrival puts them back on it. The ground lies just below.
inline constexpr float kCrawlY = 9.8f;
inline constexpr float kGroundY = kCrawlY - 0.3f;

struct CreatureSet {
    std::string name;
    std::vector<eng::Node*> templates;
    bool flying = false;
};

std::vector<CreatureSet> make_creatures(eng::World& world);

}  // namespace content
