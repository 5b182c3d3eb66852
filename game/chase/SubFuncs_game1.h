/*
 * Holds a plain pointer to the world, which it doesn't own, so the world must outlive it; results
 * are never cached.
 */
#pragma once
// Stateless helpers of the chase play controller.
#include "engine/core/node.h"
#include "game/core/Obj_set_manager.h"

namespace eng {
class World;
}

class SubFuncs_game1 {
public:
    explicit SubFuncs_game1(eng::World& world) : world_(&world) {}
    void make_points_visible(eng::Node& parentObj, bool is_visible);
    int get_current_objs_count() const;
    eng::Node& create_one_object(const Obj_set_manager& obj_set_manager);

private:
    eng::World* world_;
};
