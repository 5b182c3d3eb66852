#pragma once
// The chase play scene, registered as "GamePlay_ios" and "GamePlay".
namespace eng {
class World;
}

namespace content {
void register_play_scene(eng::World& world);
}
