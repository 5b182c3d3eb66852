#pragma once
// The play-screen controls: the lock button, and the close and options buttons in a group at
// the upper right, with the countdown label. Placed under a play scene's UI root.
namespace eng {
class Node;
}

namespace content {
// The bird scene has no options to open: its group holds the close button alone.
enum class PlayExits { close_and_options, close_only };
void add_play_controls(eng::Node& ui_root, PlayExits exits = PlayExits::close_and_options);
}  // namespace content
