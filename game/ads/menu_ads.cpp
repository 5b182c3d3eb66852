#include "game/ads/menu_ads.h"

#include "engine/core/world.h"
#include "game/core/SceneObj_manager.h"

void menu_start_ads(eng::Component& menu, const eng::Node* prefab) {
    eng::World& world = menu.world();
    if (world.find("Ad_manager")) return;
    if (!prefab) eng::throw_missing("the menu has no ad manager template");
    eng::Node& ads = SceneObj_manager(world).creat_gameObject_from_prefab(*prefab, nullptr, "Ad_manager", nullptr);
    ads.set_survives_load();
}
