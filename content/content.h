#pragma once
// The game's scenes, templates, pictures, sounds and tables, registered into a world.
namespace eng {
class World;
}

namespace content {

void register_all(eng::World& world);
// The scene the game starts in.
const char* start_scene();

}  // namespace content
