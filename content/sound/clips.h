#pragma once
// The game's sounds, synthesised on first use so that every asset is our own.
#include <string>

#include "engine/audio/mixer.h"

namespace content {

// Known names: "crunch", "touch", "bg_garden", "bg_meadow", "bg_cellar", "bg_pond", "bg_sky",
// "bg_kitchen", "bg_menu", "groan", "howl", "hiss", "hum", "note". Unknown names give a short silence.
eng::ClipRef clip(const std::string& name);

}  // namespace content
