/*
 * Gives flying creatures staggered heights, so that several in the field don't share one level.
 * start() reads the base height from the "root" child of the first template of the current set,
 * and get_my_rootY() adds the cycling offset.
 */
#include "game/chase/HeightMap_for_flyingObj.h"

#include "engine/core/world.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/Statics.h"

void HeightMap_for_flyingObj::start() {
    // Any failure here leaves the base at 0.
    const Obj_set_manager* set = Statics::target_obj_set_info.get();
    if (!set || set->obj_set.empty() || !set->obj_set[0]) return;
    if (const eng::Node* root = set->obj_set[0]->child("root")) standard_rootY = root->local_position().y;
}

float HeightMap_for_flyingObj::get_my_rootY() {
    float t = index_y + 0.5f;
    // Halves are exact in a float, so the sixth call reaches exactly 3.0 and wraps to 0.
    if (t >= 3.0f) t = 0.0f;
    index_y = t;
    return standard_rootY + t;
}

void HeightMap_for_flyingObj::set_my_rootY(eng::Node& obj, float rootY) {
    eng::Node* root = obj.child("root");
    if (!root) eng::throw_missing("a flying object has no root child");
    SceneObj_manager(world()).set_local_y(*root, rootY);
}
