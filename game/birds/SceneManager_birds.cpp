/*
 * Two routines run side by side from start(): one plays the visit step by step, the other calls
 * steer() every frame. They meet in is_rotating_to_center, which the visit raises for part of each
 * hop. The visit's timed steps go through IEnum_wait, which polls is_hitted and hands over to
 * hit_reaction. Both the calm ending and the hit end in fly_off, which reloads the scene and never
 * returns. The visit uses ugm in its first steps, so awake() has to fill it before start() runs.
 */
#include "game/birds/SceneManager_birds.h"

#include "engine/core/camera.h"
#include "engine/core/format.h"
#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/shaker.h"
#include "engine/core/tweener.h"
#include "engine/core/world.h"
#include "game/ads/play_ads.h"
#include "game/birds/one_bird_manager.h"
#include "game/core/Tween_shortcuts.h"

void SceneManager_birds::awake() { ugm.emplace(world()); }

void SceneManager_birds::start() {
    world().platform().device->set_target_frame_rate(60);
    hide_banner_for_paws(*this);
    start_routine(IEnum_check_bird_routine());
    start_routine(IEnum_make_rotation());
}

void SceneManager_birds::update() {
    const eng::Platform& p = world().platform();
    if (!p.input.touches.empty()) {
        world().log().log("pomi " + std::to_string(p.screen.width) + " " + std::to_string(p.screen.height));
        world().log().log("pomi Touch Position : " + eng::format_vec(p.input.touches.front().position));
    }
    if (p.input.key_down(eng::Key::r)) reload_scene();
}

eng::Animator& SceneManager_birds::animator() const {
    return eng::require<eng::Animator>(*current_targetObj, "the bird has no Animator");
}

bool SceneManager_birds::is_hitted() const {
    return eng::require<one_bird_manager>(*current_targetObj, "the bird has no one_bird_manager").is_hitted;
}

void SceneManager_birds::reload_scene() {
    world().platform().resources.release_unused();
    world().load_scene(world().scene_name());
}

void SceneManager_birds::anim_all_off(const std::vector<std::string>& all_anim_name, eng::Node& targetObj) {
    auto& a = eng::require<eng::Animator>(targetObj, [&] { return "'" + targetObj.name() + "' has no Animator"; });
    for (const std::string& name : all_anim_name) a.set_bool(name, false);
}

eng::Routine SceneManager_birds::IEnum_check_bird_routine() {
    eng::Node& bird = *current_targetObj;
    eng::Random& random = world().platform().random;

    // Whole degrees: 88 to 187 after an even draw, 0 down to -87 after an odd one.
    const int r = random.range(0, 100);
    const int heading = r % 2 == 0 ? random.range(88, 188) : -random.range(0, 88);
    ugm->set_local_y(bird, 48.0f);
    ugm->set_grobal_rotation_y(bird, static_cast<float>(heading));
    // The heading has to be set before this step, since forward() follows it: the bird backs off
    // 100 units from where it stood, against its new heading.
    bird.set_position(bird.position() - bird.forward() * 100.0f);
    Tween_shortcuts::Move_local_pos(bird, center_obj->local_position(), 3.0f, TweenEase::linear);
    // As long as the tween above, so the flying animation stops when the bird reaches the centre.
    // Change the two together.
    co_await IEnum_wait(3.0f);

    animator().set_bool("flying", false);
    co_await IEnum_wait(1.0f);
    animator().set_integer("hop", 1);
    co_await IEnum_wait(1.0f);
    animator().set_integer("hop", 0);
    co_await eng::next_frame();
    co_await idle_pair();

    for (int cycle = 0; cycle < kCycles; ++cycle) {
        animator().set_integer("hop", 1);
        co_await IEnum_wait(1.5f);
        // Steering covers only the last 3.88 of the hop's 5.38 seconds; for the first 1.5 the bird
        // keeps its old heading.
        is_rotating_to_center = true;
        co_await IEnum_wait(3.88f);
        animator().set_integer("hop", 0);
        is_rotating_to_center = false;
        co_await eng::next_frame();
        co_await idle_pair();
    }

    co_await IEnum_wait(2.0f);
    animator().set_bool("flying", true);
    co_await eng::next_frame();
    co_await IEnum_wait(0.28f);
    co_await eng::next_frame();
    co_await fly_off();
}

eng::Routine SceneManager_birds::idle_pair() {
    for (int i = 0; i < 2; ++i) {
        // The first pick stays on through the second; both may be the same.
        const int pick = world().platform().random.range(0, static_cast<int>(aniamtion_strs.size()));
        const std::string name = aniamtion_strs.at(static_cast<std::size_t>(pick));
        world().log().log(name);
        animator().set_bool(name, true);
        co_await IEnum_wait(1.0f);
    }
    // Clears the whole list, since the picks are not remembered and a flag left on would carry
    // over into the next hop.
    anim_all_off(aniamtion_strs, *current_targetObj);
}

eng::Routine SceneManager_birds::IEnum_wait(float wait_time) {
    float waited = 0.0f;
    for (;;) {
        // The current frame counts before the first yield, and the end is tested after it, so even
        // a zero wait lasts one frame. With frames of 0.1 s, a wait of 0.28 sums to 0.1, 0.2, 0.3
        // and returns after the third yield.
        waited += world().clock().delta;
        if (is_hitted()) {
            // hit_reaction ends in fly_off, which does not finish, so the visit stays parked at
            // this wait and its later steps never run.
            co_await hit_reaction();
            co_return;
        }
        co_await eng::next_frame();
        if (waited >= wait_time) co_return;
    }
}

eng::Routine SceneManager_birds::hit_reaction() {
    eng::Node& bird = *current_targetObj;
    eng::Camera* cam = eng::Camera::main(world());
    if (!cam) eng::throw_missing("the bird scene has no main camera");
    world().shakes().shake_rotation(cam->node(), eng::Vec3(0.1f), 1.0f);
    // This scene buzzes whatever the vibration option says.
    world().platform().device->vibrate();
    // A hit may come during the fly-in; a tween left running would keep pulling the bird to the
    // centre against fly_off's moves.
    world().tweens().cancel(bird);
    anim_all_off(aniamtion_strs, bird);
    animator().set_integer("hop", 0);
    // Plain waits from here on: is_hitted stays true, so IEnum_wait would start the reaction over
    // again.
    co_await eng::wait_seconds(0.1);
    animator().set_bool("flying", true);
    co_await eng::next_frame();
    co_await eng::wait_seconds(0.28);
    co_await eng::next_frame();
    co_await fly_off();
}

// Does not look at is_hitted, so a hit on a bird already leaving changes nothing.
eng::Routine SceneManager_birds::fly_off() {
    for (;;) {
        eng::Node& bird = *current_targetObj;
        // Scaled by the frame time: from the centre, 30 units at 28 per second take about 1.1
        // seconds. A bird that is already farther out reloads the scene after its first step.
        bird.set_position(bird.position() + bird.forward() * (kFlySpeed * world().clock().delta));
        if (glm::distance(bird.position(), center_obj->position()) > kLeaveDistance) break;
        co_await eng::next_frame();
    }
    reload_scene();
    // The reload ends the visit with the scene. Until then nothing of it may go on: after a
    // hit, the waits of the visit would otherwise meet the hit again and react twice.
    for (;;) co_await eng::next_frame();
}

eng::Routine SceneManager_birds::IEnum_make_rotation() {
    for (;;) {
        steer();
        co_await eng::next_frame();
    }
}

// A hit stops the steering too, so the bird flies off straight along the heading it had.
void SceneManager_birds::steer() {
    eng::Node& bird = *current_targetObj;
    const eng::Vec3 pos = bird.position();
    // Standing still, the bird keeps its heading: it turns only while the hop moves it.
    if (is_hitted() || !is_rotating_to_center || eng::nearly_equal(pos, last_pos)) return;
    last_pos = pos;
    const eng::Vec3 to_center = center_obj->position() - pos;
    if (glm::length(to_center) < kSteerMinDistance) return;
    // The turn is capped per frame: 5.88 radians per second at 60 frames is about 0.098 radians,
    // or 5.6 degrees, so the bird curves towards the centre instead of snapping round.
    const eng::Vec3 heading = eng::rotate_towards(bird.forward(), to_center, rotate_speed * world().clock().delta);
    bird.set_rotation(eng::look_rotation(heading));
}

eng::Routine SceneManager_birds::IEnum_restart(float time) {
    co_await eng::wait_seconds(time);
    reload_scene();
}
