#include "content/chase/sets.h"

#include "content/chase/creatures.h"
#include "content/sound/clips.h"
#include "engine/core/world.h"
#include "game/core/Obj_set_manager.h"
#include "game/chase/TotalSet_manager.h"
#include "game/chase/set_fallback.h"

namespace content {

namespace {

struct Dressing {
    Color32 ground;
    float metal;
    const char* clip;
};

Dressing dressing_for(const std::string& set) {
    if (set == "Ladybugs") return {{92, 140, 70, 255}, 0.0f, "bg_garden"};
    if (set == "Mice") return {{150, 120, 90, 255}, 0.2f, "bg_kitchen"};
    if (set == "Beetles") return {{110, 90, 70, 255}, 0.1f, "bg_cellar"};
    if (set == "Fish") return {{40, 90, 150, 255}, 0.8f, "bg_pond"};
    if (set == "Butterflies") return {{120, 170, 90, 255}, 0.0f, "bg_meadow"};
    return {{140, 185, 225, 255}, 0.5f, "bg_sky"};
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
        set.bg_color = d.ground;
        set.bg_metal_weight = d.metal;
        set.bg_clip = clip(d.clip);
        world.platform().resources.add_template(kObjectSetsFolder + c.name, &n);
        total.obj_set_managers.emplace_back(&set);
        sets.push_back(&n);
    }
    world.platform().resources.add_template(std::string(kSetRotationTemplate), &rotation);
    return sets;
}

}  // namespace content
