/*
 * Takes the banner out of view at a scene's start, through the manager found by its node's name.
 */
#include "game/ads/play_ads.h"

#include "engine/core/world.h"
#include "engine/device/log.h"
#include "game/ads/Ad_manager.h"

Ad_manager* hide_banner_for_paws(eng::Component& controller) {
    eng::World& world = controller.world();
    eng::Node* node = world.find("Ad_manager");
    auto* manager = node ? node->get<Ad_manager>() : nullptr;
    if (!manager) {
        world.log().warn("no Ad_manager in this scene: the play starts without its ad steps");
        return nullptr;
    }
    manager->hide_banner();
    return manager;
}

void play_start_ads(eng::Component& controller) {
    // A null manager has already been warned about, so the interstitial step is just skipped.
    if (Ad_manager* manager = hide_banner_for_paws(controller)) manager->request_interstitial();
}
