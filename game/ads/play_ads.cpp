#include "game/ads/play_ads.h"

#include "engine/core/world.h"

void play_start_ads(eng::Component& controller) {
    eng::World& world = controller.world();
    if (!world.find("Ad_manager")) {
        world.log().warn("no Ad_manager in this scene: the play starts without its ad steps");
        return;
    }
}
