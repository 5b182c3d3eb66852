/*
 * Helpers for the chase controller that show or hide marker points, count creatures and make a new
 * one from a randomly drawn template.
 */
#include "game/chase/SubFuncs_game1.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/SceneObj_manager.h"

void SubFuncs_game1::make_points_visible(eng::Node& parentObj, bool is_visible) {
    // Just the renderers are switched, so a hidden point stays in the scene and keeps its place.
    for (eng::Node* point : parentObj.live_children())
        if (auto* r = point->get<eng::MeshRenderer>()) r->set_enabled(is_visible);
}

int SubFuncs_game1::get_current_objs_count() const {
    // Goes by tag across the world, so it counts tagged objects whoever made them.
    return static_cast<int>(world_->find_all_with_tag("object").size());
}

eng::Node& SubFuncs_game1::create_one_object(const Obj_set_manager& set) {
    if (set.obj_set.empty()) eng::throw_missing("the object set has no templates");
    const int i = world_->platform().random.range(0, static_cast<int>(set.obj_set.size()));
    const eng::Node& tpl = *set.obj_set[static_cast<std::size_t>(i)];
    eng::Node* parent = world_->find("Objs_parent");
    if (!parent) eng::throw_missing("the play scene has no Objs_parent");
    return SceneObj_manager(*world_).creat_gameObject_from_prefab(tpl, parent, "created_obj", nullptr);
}
