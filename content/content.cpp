/*
 * Registers the game's content into a world, handing the creature sets on to the menu.
 */
#include "content/content.h"

#include "content/ads/ad_config.h"
#include "content/birds/bird_scene.h"
#include "content/chase/play_scene.h"
#include "content/chase/sets.h"
#include "content/localization/localization.h"
#include "content/menu/menu_scene.h"
#include "content/scare/hate_scene.h"
#include "engine/core/world.h"

namespace content {

void register_all(eng::World& world) {
    register_ad_config(world);
    // Must come before the menu, which looks up the rotation template added here and gives these
    // nodes to its buttons.
    const std::vector<eng::Node*> sets = make_object_sets(world);
    register_play_scene(world);
    register_menu_scene(world, sets);
    register_hate_scene(world);
    register_bird_scene(world);
    register_localization(world);
}

// Must match a name that register_menu_scene registers.
const char* start_scene() { return "main_ios"; }

}  // namespace content
