#pragma once
// The chase object templates: crawling and flying creatures, two looks per set.
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng

namespace content {

// Creatures walk on this plane; arrival puts them back on it. The ground lies just below.
inline constexpr float kCrawlY = 9.8f;
inline constexpr float kGroundY = kCrawlY - 0.3f;

// Each set's two looks, as templates.
std::vector<eng::Node*> make_ladybugs(eng::World& world);
std::vector<eng::Node*> make_mice(eng::World& world);
std::vector<eng::Node*> make_beetles(eng::World& world);
std::vector<eng::Node*> make_fish(eng::World& world);
std::vector<eng::Node*> make_butterflies(eng::World& world);
std::vector<eng::Node*> make_flies(eng::World& world);

}  // namespace content
