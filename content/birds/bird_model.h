#pragma once
// The bird of the bird scene, built of primitives, with its Animator parameters, its rig, its
// collider and its one_bird_manager.
#include <string>

namespace eng {
class Node;
}

namespace content {

// About one unit long, standing on its node's origin and facing +Z; "flying" starts on.
eng::Node& make_bird(eng::Node& parent, std::string name);

}  // namespace content
