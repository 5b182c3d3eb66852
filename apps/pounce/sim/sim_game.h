#pragma once
// What the simulator needs of the game: its scenes and content, and read-outs of its state.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/pounce/game_text.h"

namespace eng {
class Image;
class Node;
class World;
struct Platform;
}  // namespace eng

namespace pounce {

struct SimGame {
    // Registers scenes and content in a fresh world.
    std::function<void(eng::World&)> setup;
    // "FIELD=VALUE" for every field of the game's global state, in declaration order.
    std::function<std::vector<std::string>(eng::World&)> statics;
    // Writes a field; returns an error text for an unknown field or a bad value.
    std::function<std::optional<std::string>(eng::World&, const std::string&, const std::string&)> set_static;
    // Extra fields of a button line, e.g. " set=Ladybugs val=3".
    std::function<std::string(eng::Node&)> button_extra;
    // Lines of the `report` read-out.
    std::function<std::vector<std::string>(eng::World&)> report;
    // Pictures by resource name for a world's screenshots; null for an unknown name.
    std::function<std::function<const eng::Image*(const std::string&)>(eng::World&)> textures;
    // The words of the ad placeholders in screenshots; empty: the English ones.
    GameText text;
    // The game is closing or its page goes out of sight (the script's end, `hide`): it keeps what it
    // would lose. May be empty.
    std::function<void(eng::World&)> leaving;
};

}  // namespace pounce
