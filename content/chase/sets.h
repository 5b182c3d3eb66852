#pragma once
// The object sets with their ground colour, metal weight and background sound, and the mixed
// mode's set rotation. Sets are registered as "ObjectSets/NAME".
#include <string>
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng

namespace content {

inline constexpr const char* kObjectSetsFolder = "ObjectSets/";

// Builds every set once; returns their template nodes in rotation order.
std::vector<eng::Node*> make_object_sets(eng::World& world);

}  // namespace content
