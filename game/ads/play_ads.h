#pragma once
// The ad steps at the start of a play scene.
namespace eng {
class Component;
}

// Hides the banner and asks for an interstitial through the ad manager. Without one (the scene
// was entered without the menu) the steps are skipped with a warning.
void play_start_ads(eng::Component& scene_controller);
