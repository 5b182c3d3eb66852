#include "game/ads/play_ads.h"

#include "engine/core/world.h"
#include "game/ads/Ad_manager.h"

void play_start_ads(eng::Component& controller) {
    eng::World& world = controller.world();
    eng::Node* node = world.find("Ad_manager");
    auto* manager = node ? node->get<Ad_manager>() : nullptr;
    if (!manager) {
        world.log().warn("no Ad_manager in this scene: the play starts without its ad steps");
        return;
    }
    manager->hide_banner();
    manager->request_interstitial();
}
