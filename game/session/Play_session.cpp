/*
 * Runs the end of a timed play as one chain of coroutines: wait out the session, empty the field,
 * show the result, fade the music. Each stage is awaited before the next, so the end screen comes
 * after the field stage. Chase and scare share the chain but differ in how they empty the field
 * and which count they report.
 */
#include "game/session/Play_session.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/catch_log/CatchLog_recorder.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/One_obj_movement.h"
#include "game/chase/SceneManager_game1.h"
#include "game/chase/TouchEffect_manager.h"
#include "game/core/Statics.h"
#include "game/localization/Label_localized.h"
#include "game/scare/SceneManager_HATE.h"

void Play_session::start() {
    cat_options = Cat_options::load(*world().platform().prefs);
    const double length = cat_options.session_seconds();
    if (length <= 0.0) return;
    // With a length of 300 s, a start at 100 and a clock at 250, 150 s remain. If the length has
    // already run out, the negative rest becomes 0.
    const double left = session_started_at() + length - world().clock().real_time;
    start_routine(IEnum_run_session(std::max(left, 0.0)));
}

// Only a mixed chase with a rotation object keeps its start across scene loads: the first play
// adds the clock, later ones read it. Otherwise the session counts from now.
double Play_session::session_started_at() {
    const double now = world().clock().real_time;
    eng::Node* rotation = Statics::game_mode == GAME_MODE::MIXED ? Statics::total_set_obj.get() : nullptr;
    if (!chase || !rotation) return now;
    auto* clock = rotation->get<Session_clock>();
    if (!clock) {
        clock = &rotation->add<Session_clock>();
        clock->started_at = now;
    }
    return clock->started_at;
}

eng::Routine Play_session::IEnum_run_session(double seconds) {
    co_await eng::wait_realtime(seconds);
    world().log().log("session over");
    co_await finish_hunt();
    show_end();
    co_await fade_music();
}

// The chase wait ends when no tagged creature is left or after 30 s, and clear_field deals with
// the rest. The scare wait has no time limit.
eng::Routine Play_session::finish_hunt() {
    if (SceneManager_game1* game = chase.get()) {
        game->is_session_ending = true;
        for (eng::Node* n : world().find_all_with_tag("object"))
            if (auto* m = n->get<One_obj_movement>()) m->session_pace = kFinishPace;
        const double until = world().clock().real_time + kFinishSeconds;
        while (world().find_with_tag("object") && world().clock().real_time < until) co_await eng::next_frame();
        co_await clear_field(*game);
        if (TouchEffect_manager* t = touch.get()) t->is_stop = true;
    } else if (SceneManager_HATE* s = scare.get()) {
        s->is_sending = false;
        while (world().find_with_tag("hater_obj")) co_await eng::next_frame();
    }
}

namespace {

// Returns null when no group has a live exit; at equal distances the first one met wins.
eng::Node* nearest_exit(const SceneManager_game1& game, eng::Vec3 from) {
    eng::Node* best = nullptr;
    float best_distance = 0.0f;
    for (const auto* group : {&game.up_points, &game.down_points, &game.left_points, &game.right_points}) {
        if (!*group) continue;
        for (eng::Node* exit : (*group)->live_children()) {
            const float d = glm::distance(exit->position(), from);
            if (!best || d < best_distance) best = exit, best_distance = d;
        }
    }
    return best;
}

}  // namespace

// The end screen dims the field rather than hiding it: nothing may still walk under it.
eng::Routine Play_session::clear_field(SceneManager_game1& game) {
    for (eng::Node* n : world().find_all_with_tag("object")) {
        auto* m = n->get<One_obj_movement>();
        eng::Node* exit = nearest_exit(game, n->position());
        if (m && exit) m->leave_by(*exit);
    }
    const double until = world().clock().real_time + kLeaveSeconds;
    while (world().find_with_tag("object") && world().clock().real_time < until) co_await eng::next_frame();
    // Searched afresh, since creatures may have gone during the wait.
    for (eng::Node* n : world().find_all_with_tag("object")) {
        auto* planner = n->get<One_obj_manager>();
        // A paused one was hit and is on its way out already.
        if (!planner || planner->is_pausing) continue;
        // Started, not awaited, so the creatures go down together; the loop below waits for them
        // all.
        start_routine(planner->IEnum_go_down(0.0f));
    }
    while (world().find_with_tag("object")) co_await eng::next_frame();
}

void Play_session::show_end() {
    if (!session_end || !label_catches || !label_words) eng::throw_missing("the play has no session end screen");
    std::int64_t count = 0;
    // Without a recorder the count stays 0 and the wording for none is used.
    if (const CatchLog_recorder* log = catch_log.get()) count = chase ? log->session().catches : log->session().taps;
    label_catches->set_text(std::to_string(count));
    // A big zero over a hunt that found nothing reads as a reproach; the words say it kindly.
    label_catches->node().set_active(count > 0);
    label_words->localizedCode = chase ? (count > 0 ? "SESSION_CAUGHT" : "SESSION_CAUGHT_NONE")
                                       : (count > 0 ? "SESSION_SCARED" : "SESSION_SCARED_NONE");
    label_words->UpdateContent();
    // Activated last, when both labels are already filled.
    session_end->set_active(true);
}

eng::Routine Play_session::fade_music() {
    eng::Node* cam = world().find_with_tag("MainCamera");
    auto* source = cam ? cam->get<eng::AudioSource>() : nullptr;
    if (!source) co_return;
    eng::Ref<eng::AudioSource> music(source);
    // Each step scales this starting volume, so the fade is linear: 0.5 becomes 0.45 after the
    // first 0.2 s and 0 after the tenth. The source may vanish during a wait, hence the ref and
    // repeated checks.
    const float from = music->volume;
    for (int i = 1; i <= kMusicFadeSteps && music; ++i) {
        co_await eng::wait_realtime(kMusicFadeSeconds / kMusicFadeSteps);
        if (music) music->set_volume(from * static_cast<float>(kMusicFadeSteps - i) / kMusicFadeSteps);
    }
}
