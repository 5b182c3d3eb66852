#pragma once
// The menu scene, registered as "main_ios" and "main".
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng

namespace content {
void register_menu_scene(eng::World& world, const std::vector<eng::Node*>& object_sets);
}
