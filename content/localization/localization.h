#pragma once
// The translation tables in the resource folder, and the node that holds the game's
// LocalizationManager.
namespace eng {
class Node;
class World;
}  // namespace eng

namespace content {

// Adds every shipped table at "Localization/" + language + "/translation".
void register_localization(eng::World& world);

// Creates the "LocalizationManager" node listing every shipped language, for the scene being
// built. When a manager from an earlier scene is in use, the new one removes itself at the end of
// the frame; the node returned is then the one in use, so buttons aimed at it (the language
// switch) keep working.
eng::Node& make_localization_manager(eng::World& world);

}  // namespace content
