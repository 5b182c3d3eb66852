#pragma once
// The live entries of Statics::arraylist_objs_in_field, in list order. The list only grows and
// keeps destroyed entries, so every crawler scanning it every frame would mostly skip the dead;
// the live ones are gathered again only when the list grew or something was destroyed.
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng

const std::vector<eng::Node*>& live_field_entries(const eng::World& world);
