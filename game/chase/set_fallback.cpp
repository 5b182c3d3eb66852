/*
 * Puts the rotation's first set into Statics when none is chosen, and leaves a chosen one alone.
 */
#include "game/chase/set_fallback.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/core/Statics.h"
#include "game/core/TotalSet_manager.h"

void ensure_target_set(eng::World& world) {
    if (Statics::target_obj_set_info) return;
    eng::Node* rotation = world.platform().resources.template_at(std::string(kSetRotationTemplate));
    auto* sets = rotation ? rotation->get<TotalSet_manager>() : nullptr;
    // If the template, its component or a first entry is lacking, the target stays empty and just
    // a warning tells of it.
    if (!sets || sets->obj_set_managers.empty() || !sets->obj_set_managers[0]) {
        world.log().warn("no object set was chosen and no set rotation exists");
        return;
    }
    Statics::target_obj_set_info = sets->obj_set_managers[0];
    world.log().warn("no object set was chosen; playing the first set of the rotation");
}
