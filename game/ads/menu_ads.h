#pragma once
// The ad step of the menu start.
namespace eng {
class Component;
class Node;
}  // namespace eng

// On the first menu start creates the one ad manager, named "Ad_manager", from `prefab`; on later
// starts shows the banner, and the interstitial when a play scene asked for it.
void menu_start_ads(eng::Component& menu, const eng::Node* prefab);
