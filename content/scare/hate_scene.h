#pragma once
// The scare play scene "HatePlay".
namespace eng {
class World;
}

namespace content {

void register_hate_scene(eng::World& world);

}  // namespace content
