/*
 * Runs one endless routine that looks for a raised scare object every quarter second and starts a
 * separate routine for each note. The spawner sets the horizontal position on the hidden template,
 * and the note is a copy of it. Each note routine then animates its own copy and removes it, so
 * several notes can be alive at once.
 */
#include "game/play_ui/MusicIconEffect_maker.h"

#include "engine/core/platform.h"
#include "engine/core/shaker.h"
#include "engine/core/world.h"
#include "game/core/Tween_shortcuts.h"
#include "game/scare/One_hateObj_manager.h"

// Filled before start(), because the spawning routine uses it from its first line.
void MusicIconEffect_maker::awake() { ugm.emplace(world()); }

void MusicIconEffect_maker::start() { start_routine(spawn_notes()); }

float MusicIconEffect_maker::get_target_musicIcon_x(const eng::Node& targetObj) const {
    // An object at local x 154.52866 gives 2.
    return targetObj.local_position().x / kStageUnitsPerWorldUnit;
}

// Null covers three cases: no tagged object, one without a One_hateObj_manager, and one more than
// a unit below its start height. The spawner then skips that turn.
eng::Node* MusicIconEffect_maker::object_up() const {
    eng::Node* obj = world().find_with_tag("hater_obj");
    if (!obj) return nullptr;
    const auto* manager = obj->get<One_hateObj_manager>();
    if (!manager) return nullptr;
    // Below this the object is still rising or already sinking.
    if (obj->local_position().y < manager->start_pos.y - kUpTolerance) return nullptr;
    return obj;
}

eng::Routine MusicIconEffect_maker::spawn_notes() {
    ugm->set_local_y(*musicIcon_prefab, kTemplateLocalY);
    musicIcon_prefab->set_active(false);
    co_await eng::wait_seconds(kFirstWaitSeconds);
    // Together with the wait above, the first look comes after 1.88 + 0.25 = 2.13 seconds.
    co_await eng::wait_seconds(kNoteEverySeconds);
    for (;;) {
        if (eng::Node* obj = object_up()) {
            ugm->set_x(*musicIcon_prefab, get_target_musicIcon_x(*obj));
            start_routine(IEnum_make_oneEffect());
        }
        co_await eng::wait_seconds(kNoteEverySeconds);
    }
}

// The draws come in this order: drift, rise, tilt, life, shrink time.
eng::Routine MusicIconEffect_maker::IEnum_make_oneEffect() {
    eng::Node& note = ugm->copy_obj(*musicIcon_prefab, SceneObj_manager::kNothing);
    note.set_active(true);
    eng::Random& random = world().platform().random;
    const int dx = random.range(-1, 1);
    const float dy = random.range(2.5f, 3.0f);
    const int tilt = random.range(-45, 45);
    const int life = random.range(3, 5);
    // Shrinking takes at most 3 seconds and life is at least 3, so a note is not removed while
    // still shrinking.
    const int shrink = random.range(2, 3);
    // Moving along its own axes while it turns bends the note's path.
    world().shakes().move_by(note, eng::Vec3(static_cast<float>(dx), dy, 0.0f), kRiseSeconds, eng::Ease::out_expo);
    world().shakes().rotate_by(note, eng::Vec3(0.0f, 0.0f, static_cast<float>(tilt)), static_cast<float>(life),
                               eng::Ease::out_expo);
    Tween_shortcuts::Scale(note, eng::Vec3(0.0f), static_cast<float>(shrink), TweenEase::easeOutSine);
    eng::Ref<eng::Node> alive(&note);
    co_await eng::wait_seconds(life);
    // Something else may have removed the note during the wait, so it is checked first.
    if (alive) world().destroy(*alive);
}
