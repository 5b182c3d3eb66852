#pragma once
// A small scene for simulator tests: a ticking node that logs, draws random numbers, vibrates,
// and a button that reloads the scene.
namespace eng {
class World;
}

namespace test {
void register_test_scene(eng::World& world);
}
