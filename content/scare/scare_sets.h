#pragma once
// The four scare sets, two looks each, as inactive templates on the scare scene's stage; every
// look loops the set's sound while it walks.
#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace content {

// The floor the scare objects stand on, in world units; they wait under it.
inline constexpr float kFloorY = -3.0f;

std::vector<eng::Node*> make_zombies(eng::Node& stage, const std::string& sound);
std::vector<eng::Node*> make_wolves(eng::Node& stage, const std::string& sound);
std::vector<eng::Node*> make_cats(eng::Node& stage, const std::string& sound);
std::vector<eng::Node*> make_vacuums(eng::Node& stage, const std::string& sound);

}  // namespace content
