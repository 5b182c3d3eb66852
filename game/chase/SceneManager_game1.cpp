/*
 * Runs the chase scene from a handful of routines. awake settles which set is played and silences
 * the audio if sound is off; start then launches IEnum_start, which resets the shared Statics,
 * dresses the ground and sets off the spawning and asset-release loops. The spawner compares the
 * creatures in the world with Statics::target_objs_count once a second and makes at most one. In
 * mixed mode IEnum_start goes on as the countdown and ends by choosing the next set and loading
 * the play scene again. is_session_ending holds back both spawning and the change of set.
 */
#include "game/chase/SceneManager_game1.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/camera.h"
#include "engine/core/format.h"
#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/ads/check_interAD.h"
#include "game/ads/play_ads.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/One_obj_movement.h"
#include "game/chase/set_fallback.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/Statics.h"
#include "game/core/TotalSet_manager.h"

void SceneManager_game1::awake() {
    world().platform().device->set_sleep_timeout(eng::kSleepNever);
    if (auto* label = label_remainTime_forRandom.get()) label->set_text("");
    heightMap = node().get<HeightMap_for_flyingObj>();
    cat_options = Cat_options::load(*world().platform().prefs);
    // With sound off the listener and the sources are disabled here, and IEnum_updating does the
    // same for the source of each creature it makes.
    if (!Statics::is_using_sound) {
        if (eng::Node* cam = world().find_with_tag("MainCamera")) {
            if (auto* l = cam->get<eng::AudioListener>()) l->set_enabled(false);
            if (auto* s = cam->get<eng::AudioSource>()) s->set_enabled(false);
        }
        if (eng::Node* touch = world().find("0_TouchEffectManager"))
            if (auto* s = touch->get<eng::AudioSource>()) s->set_enabled(false);
    }
    ensure_target_set(world());
    // Kept for the life of the scene: when the countdown puts the next set into Statics, the
    // spawner still draws from this one until the new scene takes over.
    obj_Set_Manager = Statics::target_obj_set_info;
}

void SceneManager_game1::start() { start_routine(IEnum_start()); }

void SceneManager_game1::update() {
    if (world().platform().input.key_down(eng::Key::r)) restart_thisScene_forTEST();
}

const eng::HandlerTable& SceneManager_game1::handlers() const {
    // Static, so the table is built on the first call and shared by every instance. It lets the
    // restart be called by name as well as by key.
    static const eng::HandlerTable t =
        eng::HandlerTable().on("restart_thisScene_forTEST", &SceneManager_game1::restart_thisScene_forTEST);
    return t;
}

void SceneManager_game1::restart_thisScene_forTEST() {
    world().platform().resources.release_unused();
    world().load_scene(world().scene_name());
}

// Reads the set from Statics, so it has to run after awake, where ensure_target_set had its chance
// to supply one.
void SceneManager_game1::set_bg() {
    auto& renderer = eng::require<eng::MeshRenderer>(*bg_ground, "the ground has no renderer");
    renderer.shared_material()->set_color("_Color", to_color(Statics::target_obj_set_info->bg_color));
    renderer.shared_material()->set_float("_Metallic", Statics::target_obj_set_info->bg_metal_weight);
    renderer.shared_material()->set_texture(Statics::target_obj_set_info->bg_texture);
}

void SceneManager_game1::set_bg_sound() {
    eng::Node* cam = world().find_with_tag("MainCamera");
    auto& source = eng::require<eng::AudioSource>(cam, "the main camera has no audio source");
    // The clip goes in before play, or the source would start with whatever it held.
    source.clip = Statics::target_obj_set_info->bg_clip;
    source.play();
}

eng::Routine SceneManager_game1::IEnum_start() {
    play_start_ads(*this);
    // Statics outlives the scene, so the numbering of creatures starts again here, as does the
    // list of objects in the field below.
    Statics::priority_index = 0;
    // A max_obj of 80 aims for 50 and is logged; 5 stays 5. At 0 or less the spawner makes
    // nothing, since a count of 0 already meets the target. max_obj itself is left as it is.
    Statics::target_objs_count = std::min(Statics::max_obj, kMostObjects);
    if (Statics::max_obj > kMostObjects)
        world().log().warn("chase: max_obj " + std::to_string(Statics::max_obj) +
                           " is more than the field can hold; aiming for " + std::to_string(kMostObjects) +
                           " creatures");
    set_bg();
    set_bg_sound();
    // Must exist before IEnum_updating starts, which uses it without checking.
    subFuncs.emplace(world());
    Statics::arraylist_objs_in_field.clear();
    for (auto* group : {&up_points, &down_points, &left_points, &right_points, &center_points})
        subFuncs->make_points_visible(**group, false);
    start_routine(IEnum_updating());
    start_routine(IEnum_check_interAD());
    start_routine(IEnum_memory_clear());
    co_await eng::next_frame();
    if (Statics::game_mode != GAME_MODE::MIXED) co_return;

    label_remainTime_forRandom->node().set_active(true);
    auto& rotation = eng::require<TotalSet_manager>(Statics::total_set_obj.get(), "mixed mode without a set rotation");
    // Counts down to 0 inclusive, with a wait at each number: a life of 30 shows 30 to 0 and takes
    // 31 waits of one second.
    for (int i = rotation.one_set_life_sec; i >= 0; --i) {
        label_remainTime_forRandom->set_text(std::to_string(i));
        co_await eng::wait_realtime(1.0);
        // Looked at after each wait, the last one included, so a session that ends during the
        // countdown never moves on to another set.
        if (is_session_ending) {
            label_remainTime_forRandom->node().set_active(false);
            co_return;
        }
        world().log().log(std::to_string(i));
    }
    const int n = rotation.get_next_index();
    Statics::target_obj_set_info = rotation.obj_set_managers.at(static_cast<std::size_t>(n));
    SceneObj_manager(world()).move_to_scene(Statics::is_mobile ? "GamePlay_ios" : "GamePlay");
}

eng::Routine SceneManager_game1::IEnum_updating() {
    for (;;) {
        co_await eng::wait_seconds(1.0);
        // With a target of 3, a field of 2 gets one more and a field of 3 waits another second.
        // The loop keeps running when the session ends; it just makes nothing.
        if (is_session_ending || subFuncs->get_current_objs_count() >= Statics::target_objs_count) continue;
        eng::Node& obj = subFuncs->create_one_object(*obj_Set_Manager);
        if (!Statics::is_using_sound)
            if (auto* s = obj.get<eng::AudioSource>()) s->set_enabled(false);
        auto* movement = obj.get<One_obj_movement>();
        if (movement && movement->is_ignoreStoping_at_duplication) {
            const float h = heightMap->get_my_rootY();
            world().log().log(eng::format_number(h));
            heightMap->set_my_rootY(obj, h);
        }
        Statics::arraylist_objs_in_field.emplace_back(&obj);
        auto& planner = eng::require<One_obj_manager>(obj, "a chase object has no One_obj_manager");
        // The first creature gets 0, the next 1, and so on in order of creation.
        planner.move_priority = Statics::priority_index;
        // A test switch may set it to the top: it stays there rather than overflow.
        if (Statics::priority_index < std::numeric_limits<std::int32_t>::max()) ++Statics::priority_index;
        planner.initialize(*up_points, *down_points, *left_points, *right_points, *center_points);
        // Its own stream, so one creature's pauses do not shift another's.
        if (movement && cat_options.prey_motion)
            movement->prey.emplace(world().platform().random.next(), movement->is_ignoreStoping_at_duplication);
        if (Statics::is_mobile) SceneObj_manager(world()).change_localScale(obj, 0.5f);
        if (cat_options.size_scale() != 1.0f)
            SceneObj_manager(world()).change_localScale(obj, cat_options.size_scale());
    }
}

eng::Routine SceneManager_game1::IEnum_memory_clear() {
    for (;;) {
        // Waits first, so nothing is released until a full interval of real time has passed.
        co_await eng::wait_realtime(kAssetReleaseSeconds);
        world().platform().resources.release_unused();
    }
}
