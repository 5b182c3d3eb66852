#pragma once
// The ad step of the menu start.
namespace eng {
class Component;
class Node;
}  // namespace eng

// Creates the one ad manager, named "Ad_manager" and kept across scene loads, from `prefab` on
// the first menu start.
void menu_start_ads(eng::Component& menu, const eng::Node* prefab);
