#include "content/content.h"

#include "content/chase/play_scene.h"
#include "content/localization/localization.h"
#include "engine/core/world.h"

namespace content {

void register_all(eng::World& world) {
    register_play_scene(world);
    register_localization(world);
}

const char* start_scene() { return "GamePlay_ios"; }

}  // namespace content
