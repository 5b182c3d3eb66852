#pragma once
// The play scene can be entered without the menu (simulator, start-scene option). Then no set
// was chosen, and the first set of the rotation stands in.
#include <string_view>

namespace eng {
class World;
}

// Where content registers the template of the mixed-mode set rotation.
inline constexpr std::string_view kSetRotationTemplate = "Prefabs/TotalSet_manager_obj";

void ensure_target_set(eng::World& world);
