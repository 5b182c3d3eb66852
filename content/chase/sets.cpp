#include "content/chase/sets.h"

#include "content/chase/creature_voice.h"
#include "content/chase/set_records.h"
#include "content/common/record_gaps.h"
#include "content/sound/clips.h"
#include "engine/audio/audio.h"
#include "engine/audio/screen_pan.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/chase/set_fallback.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/TotalSet_manager.h"

namespace content {

namespace {

// Each creature of the set sounds its voice while it moves, from where it is.
void give_voice(eng::Node& creature, const std::string& voice) {
    auto* source = creature.get<eng::AudioSource>();
    if (!source) return;
    source->clip = clip(voice);
    source->loop = true;
    creature.add<eng::ScreenPan>();
    creature.add<CreatureVoice>();
}

}  // namespace

std::vector<eng::Node*> make_object_sets(eng::World& world) {
    const std::vector<CreatureSetRecord>& records = creature_set_records();
    refuse_gaps(records, creature_set_gaps);
    std::vector<eng::Node*> sets;
    eng::Node& rotation = world.make_template("TotalSet_manager_obj");
    auto& total = rotation.add<TotalSet_manager>();
    // Every creature first, then the sets: the templates keep the order the traces know.
    std::vector<std::vector<eng::Node*>> looks;
    for (const CreatureSetRecord& r : records) looks.push_back(r.creatures(world));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CreatureSetRecord& r = records[i];
        eng::Node& n = world.make_template(r.name);
        auto& set = n.add<Obj_set_manager>();
        for (eng::Node* t : looks[i]) {
            give_voice(*t, r.voice);
            set.obj_set.emplace_back(t);
        }
        // The grounds carry their own colours: the material stays white and unpolished.
        set.bg_color = {255, 255, 255, 255};
        set.bg_texture = r.ground;
        set.bg_clip = clip(r.background);
        set.hit_clip = hit_clip(r.hit);
        world.platform().resources.add_template(kObjectSetsFolder + r.name, &n);
        total.obj_set_managers.emplace_back(&set);
        sets.push_back(&n);
    }
    world.platform().resources.add_template(std::string(kSetRotationTemplate), &rotation);
    return sets;
}

}  // namespace content
