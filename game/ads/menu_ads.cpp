/*
 * Runs the ad step of a menu start, taking one of two paths: make the manager, or use the one
 * already there.
 */
#include "game/ads/menu_ads.h"

#include "engine/core/world.h"
#include "engine/device/log.h"
#include "game/ads/Ad_manager.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/Statics.h"

void menu_start_ads(eng::Component& menu, const eng::Node* prefab) {
    eng::World& world = menu.world();
    eng::Node* existing = world.find("Ad_manager");
    auto* manager = existing ? existing->get<Ad_manager>() : nullptr;
    if (!manager) {
        if (!prefab) eng::throw_missing("the menu has no ad manager template");
        SceneObj_manager(world).creat_gameObject_from_prefab(*prefab, nullptr, "Ad_manager", nullptr);
        // A new manager creates its banner in its own start routine, so there is nothing to show
        // yet.
        return;
    }
    manager->show_banner();
    if (Statics::is_to_show_interAD) {
        world.log().log("to show inter AD!!!!!!!!!!!!!!!!!!!!!!!!!!");
        // Cleared whether or not an interstitial is ready, so one request is tried only once.
        Statics::is_to_show_interAD = false;
        manager->request_interAd_show();
    }
}
