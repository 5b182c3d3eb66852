#pragma once
// The calm screen that ends a play when the owner's session length is up: the ground dims, the
// session's catches show large beside a paw print. Placed under a play scene's UI root, inactive,
// with the component that shows it.
namespace eng {
class Node;
class World;
}  // namespace eng
class Play_session;

namespace content {
Play_session& add_session_end(eng::World& world, eng::Node& ui_root);
}
