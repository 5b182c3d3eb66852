#include "content/chase/sets.h"

#include "content/chase/creatures.h"
#include "content/sound/clips.h"
#include "engine/core/world.h"
#include "game/chase/TotalSet_manager.h"
#include "game/chase/set_fallback.h"
#include "game/core/Obj_set_manager.h"

namespace content {

namespace {

struct Dressing {
    const char* ground;
    const char* clip;
    const char* hit;
};

// The grounds carry their own colours: the material stays white and unpolished.
Dressing dressing_for(const std::string& set) {
    if (set == "Ladybugs") return {"ground_grass", "bg_garden", "crunch"};
    if (set == "Mice") return {"ground_wood", "bg_kitchen", "squeak"};
    if (set == "Beetles") return {"ground_dry_grass", "bg_cellar", "crunch"};
    if (set == "Fish") return {"ground_water", "bg_pond", "splash"};
    if (set == "Butterflies") return {"ground_meadow", "bg_meadow", "flutter"};
    return {"ground_counter", "bg_sky", "flutter"};
}

}  // namespace

std::vector<eng::Node*> make_object_sets(eng::World& world) {
    std::vector<eng::Node*> sets;
    eng::Node& rotation = world.make_template("TotalSet_manager_obj");
    auto& total = rotation.add<TotalSet_manager>();
    for (const CreatureSet& c : make_creatures(world)) {
        eng::Node& n = world.make_template(c.name);
        auto& set = n.add<Obj_set_manager>();
        for (eng::Node* t : c.templates) set.obj_set.emplace_back(t);
        const Dressing d = dressing_for(c.name);
        set.bg_color = {255, 255, 255, 255};
        set.bg_texture = d.ground;
        set.bg_clip = clip(d.clip);
        set.hit_clip = hit_clip(d.hit);
        world.platform().resources.add_template(kObjectSetsFolder + c.name, &n);
        total.obj_set_managers.emplace_back(&set);
        sets.push_back(&n);
    }
    world.platform().resources.add_template(std::string(kSetRotationTemplate), &rotation);
    return sets;
}

}  // namespace content
