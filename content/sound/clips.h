#pragma once
// The game's sounds, synthesised in code so that every asset is our own, each when it is first
// played (eng::ready).
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

namespace content {

// Known names: "crunch", "squeak", "splash", "flutter", "touch", "bg_garden", "bg_meadow", "bg_cellar", "bg_pond",
// "bg_sky", "bg_kitchen", "bg_menu", "groan", "howl", "hiss", "hum", "note". Unknown names give a short silence.
eng::ClipRef clip(const std::string& name);
// Every name clip() knows, for checks.
std::vector<std::string> clip_names();
// The hit sound of one kind ("crunch", "squeak", "splash" or "flutter"); every kind reports itself
// as "crunch", the hit sound's name in traces, so a set's own hit changes what is heard only.
eng::ClipRef hit_clip(const std::string& kind);

}  // namespace content
