#pragma once
// The bird scene "BirdPlay": a bird visits a spot on the ground, again and again.
namespace eng {
class World;
}

namespace content {

void register_bird_scene(eng::World& world);

}  // namespace content
