/*
 * Sets up the scare play and then sends scare objects one at a time for as long as the scene runs.
 * start() turns the chosen hate_MODE into a pointer to one of four template sets, and the sending
 * routine walks through that set in order. The routine relies on each object removing itself,
 * because a node tagged hater_obj holds back the next one.
 */
#include "game/scare/SceneManager_HATE.h"

#include "engine/audio/audio.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/ads/check_interAD.h"
#include "game/ads/play_ads.h"

void SceneManager_HATE::awake() { ugm.emplace(world()); }

void SceneManager_HATE::start() {
    play_start_ads(*this);
    start_routine(IEnum_check_interAD());
    mode = Statics::hate_MODE;
    world().platform().device->set_sleep_timeout(eng::kSleepNever);
    // The sound option holds here as in the chase play: without a listener every scare sound
    // is muted.
    if (!Statics::is_using_sound)
        if (eng::Node* cam = world().find_with_tag("MainCamera"))
            if (auto* listener = cam->get<eng::AudioListener>()) listener->set_enabled(false);
    switch (mode) {
        case HATE_MODE::ZOMIBE: target_playSet = &SceneManager_HATE::zombie_set; break;
        case HATE_MODE::WOLF: target_playSet = &SceneManager_HATE::wolf_set; break;
        case HATE_MODE::CAT: target_playSet = &SceneManager_HATE::cat_set; break;
        case HATE_MODE::VACUUM: target_playSet = &SceneManager_HATE::vacuum_set; break;
    }
    start_routine(IEnum_operate_game());
}

// The member pointer is resolved at each call, so the set is read as it stands then.
SceneManager_HATE::ObjSet* SceneManager_HATE::play_set() { return target_playSet ? &(this->*target_playSet) : nullptr; }

eng::Routine SceneManager_HATE::IEnum_operate_game() {
    for (;;) {
        // The wait comes first, so the continue below cannot spin without giving up the frame.
        co_await eng::wait_seconds(kSpawnCheckSeconds);
        if (!is_sending || world().find_with_tag("hater_obj")) continue;
        ObjSet* set = play_set();
        if (!set) eng::throw_missing("the scare play has no scare set: hate_MODE names none of the four");
        if (set->empty()) eng::throw_missing("the chosen scare set has no templates");
        // With three templates the index runs 0, 1, 2; the next spawn finds 3 and starts over at
        // 0.
        if (obj_index >= static_cast<std::int32_t>(set->size())) obj_index = 0;
        world().platform().resources.release_unused();
        eng::Node& copy = ugm->copy_obj(*(*set)[static_cast<std::size_t>(obj_index)], SceneObj_manager::kNothing);
        // The copy is switched on here, so the templates themselves can stay inactive.
        copy.set_active(true);
        ++obj_index;
    }
}
