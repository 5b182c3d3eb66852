#include "game/chase/field_entries.h"

#include "engine/core/world.h"
#include "game/core/Statics.h"

const std::vector<eng::Node*>& live_field_entries(const eng::World& world) {
    struct Cache {
        std::uint64_t world = 0;
        std::size_t size = 0;
        std::uint64_t destructions = 0;
        std::vector<eng::Node*> live;
    };
    static Cache cache;
    const auto& list = Statics::arraylist_objs_in_field;
    if (cache.world == world.serial() && cache.size == list.size() && cache.destructions == world.destructions())
        return cache.live;
    cache.world = world.serial();
    cache.size = list.size();
    cache.destructions = world.destructions();
    cache.live.clear();
    for (const auto& entry : list)
        if (eng::Node* n = entry.get()) cache.live.push_back(n);
    return cache.live;
}
