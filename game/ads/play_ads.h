#pragma once
// The ad steps at the start of a scene a paw plays on.
namespace eng {
class Component;
}
class Ad_manager;

// Hides the banner through the ad manager, so that no paw opens an ad, and returns the manager.
// Without one (the scene was entered without the menu) it warns and returns null.
Ad_manager* hide_banner_for_paws(eng::Component& scene_controller);

// The plays' steps: the banner hidden and an interstitial asked for.
void play_start_ads(eng::Component& scene_controller);
