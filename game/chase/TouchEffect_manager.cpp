/*
 * Reads the input once a frame in a routine that runs as long as the manager does, by touch_path
 * on a mobile platform and by mouse_path elsewhere. Both turn a screen position into a UI position
 * and cast a ray from the main camera; a node tagged "object" goes to hit, which stops the
 * creature, shows the effect and starts its fall. Touches may first pass the rest filter, and with
 * prey motion on they also alarm creatures nearby. The UI positions depend on ratioX and ratioY,
 * so follow_screen has to run before either path.
 */
#include "game/chase/TouchEffect_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/screen_pan.h"
#include "engine/core/format.h"
#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/shaker.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/Paw_alarm.h"
#include "game/core/Statics.h"

void TouchEffect_manager::awake() {
    // No array, or an empty one, leaves the template set in content.
    if (prefab_hit_effects.empty()) return;
    prefab_Hit_effect = prefab_hit_effects[static_cast<std::size_t>(prefab_hit_effect_index)];
    prefab_hit_effect_index = 1;
}

void TouchEffect_manager::start() {
    // Both the factory and the options are used by the routine, so they are set before it starts.
    ugm.emplace(world());
    cat_options = Cat_options::load(*world().platform().prefs);
    start_routine(IEnum_start_touchEffect());
}

// Scales pixels to UI units and moves the origin to the middle of the UI. With a fixed_width of
// 2000 and a ratio of 0.5, x = 750 gives 1500 - 1000 = 500. The ratios must not be 0, which they
// are until follow_screen has run.
eng::Vec3 TouchEffect_manager::screenPos_to_uiPos(float rx, float ry, eng::Vec3 clicked_pos) const {
    return {clicked_pos.x / rx - static_cast<float>(fixed_width / 2),
            clicked_pos.y / ry - 0.5f * static_cast<float>(target_uiroot->active_height()), 0.0f};
}

void TouchEffect_manager::make_effect_at_new_touch(const std::vector<eng::Touch>&,
                                                   const std::vector<eng::Touch>& current_touch_list) {
    // Every held touch shows a click effect each frame: a paw resting on the glass keeps glowing.
    for (const eng::Touch& t : current_touch_list)
        click_effect(screenPos_to_uiPos(ratioX, ratioY, {t.position.x, t.position.y, 0.0f}));
}

// Goes round the templates in a ring: with three of them, index 2 is followed by 0.
eng::Node& TouchEffect_manager::get_next_prefab_Hit_effect() {
    ++prefab_hit_effect_index;
    if (prefab_hit_effect_index >= static_cast<int>(prefab_hit_effects.size())) prefab_hit_effect_index = 0;
    return *prefab_hit_effects.at(static_cast<std::size_t>(prefab_hit_effect_index));
}

void TouchEffect_manager::play_at(const eng::ClipRef& clip, float screen_x) {
    auto* s = node().get<eng::AudioSource>();
    // A manager without an audio source plays nothing, and the rest of the hit or click goes on.
    if (!s) return;
    // The sound comes from where the paw landed.
    s->set_pan(eng::screen_pan(screen_x, world().platform().screen.width));
    s->play_one_shot(clip);
}

void TouchEffect_manager::click_effect(eng::Vec3 u) {
    // They go in the order they came, so the gone ones are at the front.
    click_effects_.erase(click_effects_.begin(), std::find_if(click_effects_.begin(), click_effects_.end(),
                                                              [](const eng::Ref<eng::Node>& r) { return r; }));
    // Makes room before adding: at 256 the oldest is destroyed and forgotten, so the list never
    // holds more than 256.
    if (click_effects_.size() >= kMostClickEffects) {
        world().destroy(*click_effects_.front());
        click_effects_.erase(click_effects_.begin());
    }
    eng::Node& e =
        ugm->creat_gameObject_from_prefab(*prefab_click_effect, ui_parent_obj.get(), "click_effect", nullptr);
    e.set_local_position(u);
    e.set_local_scale(eng::Vec3(1.0f));
    click_effects_.emplace_back(&e);
}

void TouchEffect_manager::hit(eng::Node& h, eng::Vec3 u, int size_factor, float screen_x) {
    auto& planner = eng::require<One_obj_manager>(h, "a chase object has no One_obj_manager");
    // Set first, as touch_path looks at this flag to pass over a creature that has already been
    // hit.
    planner.is_pausing = true;

    eng::Node& e = ugm->creat_gameObject_from_prefab(*prefab_Hit_effect, ui_parent_obj.get(), "hit_effect", nullptr);
    e.set_local_position(u);
    e.set_local_scale(eng::Vec3(1.0f));
    if (auto* w = e.get<eng::Widget>()) {
        // The side of the square effect: 588 at factor 1 and 1764 at factor 3, each times the size
        // the options ask for.
        const int side = static_cast<int>(std::lround(hit_obj_size * size_factor * cat_options.size_scale()));
        w->set_width(side);
        w->set_height(side);
    }
    // Chosen after this hit's effect was made, so the change shows at the next hit.
    prefab_Hit_effect = &get_next_prefab_Hit_effect();

    // From here on the ray finds no enabled collider on this creature, and its body may turn
    // freely as it goes down.
    if (auto* c = h.get<eng::Collider>()) c->set_enabled(false);
    if (auto* body = h.get<eng::Rigidbody>()) {
        body->freeze_rotation = false;
        body->angular_drag = 0.0f;
    }
    world().shakes().shake_scale(h, eng::Vec3(0.25f), 4.0f);
    // The mouse path honours the vibration option too: on a phone with a mouse it would buzz.
    if (Statics::is_using_vib) world().platform().device->vibrate();
    // The fall runs as a routine of this manager, though the creature's planner supplies it.
    start_routine(planner.IEnum_go_down(0.25f));
    const Obj_set_manager* set = Statics::target_obj_set_info.get();
    // A set's own hit clip comes first; without a set, or without a clip in it, the common one
    // plays.
    play_at(set && set->hit_clip ? set->hit_clip : audio_crunsh, screen_x);
}

void TouchEffect_manager::touch_path(std::vector<eng::Touch>& previous) {
    // A copy, because the rest filter may replace it with a shorter list while the input stays
    // untouched.
    std::vector<eng::Touch> touches = world().platform().input.touches;
    if (cat_options.rest_filter)
        touches = rest_filter_.counted(touches, world().clock().real_time,
                                       static_cast<float>(world().platform().screen.width));
    // Comes before the return on an empty list, so that paw_fingers_ is emptied when the last paw
    // lifts and the same finger counts as landing next time.
    if (cat_options.prey_motion) alarm_prey(touches);
    if (touches.empty()) return;
    make_effect_at_new_touch(previous, touches);
    std::vector<eng::Touch> next;
    for (const eng::Touch& t : touches) {
        next.push_back(t);
        const eng::Vec3 u = screenPos_to_uiPos(ratioX, ratioY, {t.position.x, t.position.y, 0.0f});
        auto hit_result = eng::raycast_from_main_camera(world(), t.position);
        if (!hit_result || !hit_result->node->alive()) continue;
        eng::Node& h = *hit_result->node;
        if (h.tag() == "object") {
            world().log().log("hited!!!");
            auto* planner = h.get<One_obj_manager>();
            // Two fingers can be on one creature in the same frame; the second finds the flag set
            // by the first and brings no second hit.
            if (planner && planner->is_pausing) continue;
            hit(h, u, 1, t.position.x);
        }
        world().log().log(h.name());
    }
    previous = std::move(next);
}

// Compares with the fingers of the last frame before replacing them; the other order would make
// every paw look held. The list is the filtered one, so a resting paw that moves off again counts
// as landing anew.
void TouchEffect_manager::alarm_prey(const std::vector<eng::Touch>& touches) {
    for (const eng::Touch& t : touches)
        alarm_prey_near(world(), t.position,
                        std::find(paw_fingers_.begin(), paw_fingers_.end(), t.finger) == paw_fingers_.end());
    paw_fingers_.clear();
    for (const eng::Touch& t : touches) paw_fingers_.push_back(t.finger);
}

void TouchEffect_manager::mouse_path() {
    const eng::Input& in = world().platform().input;
    if (!in.mouse_down) return;
    hit_or_click_at(in.mouse_position);
    // The mouse has no finger to remember, so each click is passed on as a landing paw.
    if (cat_options.prey_motion) alarm_prey_near(world(), in.mouse_position, true);
}

void TouchEffect_manager::hit_or_click_at(eng::Vec2 p) {
    const eng::Vec3 u = screenPos_to_uiPos(ratioX, ratioY, {p.x, p.y, 0.0f});
    if (auto hit_result = eng::raycast_from_main_camera(world(), p); hit_result && hit_result->node->alive()) {
        eng::Node& h = *hit_result->node;
        if (h.tag() == "object") {
            world().log().log("hited!!!");
            hit(h, u, Statics::is_mobile ? 3 : 1, p.x);
            world().log().log(h.name());
            // A hit has its own effect and sound, so it leaves before the click ones. Empty ground
            // and nodes with another tag fall through to them.
            return;
        }
        world().log().log(h.name());
    }
    click_effect(u);
    play_at(audio_touch, p.x);
}

// Called every frame ahead of the input, so a turned or resized screen is followed at once. A
// width of 1000 over a fixed_width of 2000 gives a ratioX of 0.5.
void TouchEffect_manager::follow_screen() {
    const eng::Screen& screen = world().platform().screen;
    ratioX = static_cast<float>(screen.width) / static_cast<float>(fixed_width);
    ratioY = static_cast<float>(screen.height) / static_cast<float>(target_uiroot->active_height());
}

eng::Routine TouchEffect_manager::IEnum_start_touchEffect() {
    co_await eng::next_frame();
    const eng::Screen& screen = world().platform().screen;
    follow_screen();
    world().log().log(std::to_string(screen.width) + " " + std::to_string(screen.height));
    world().log().log(eng::format_number(ratioX));
    world().log().log(eng::format_number(ratioY));
    std::vector<eng::Touch> previous;
    co_await eng::next_frame();
    for (;;) {
        // Stopping skips the input but keeps the loop alive, so clearing is_stop is enough to go
        // on.
        if (!is_stop) {
            follow_screen();
            if (world().platform().device->is_mobile_platform())
                touch_path(previous);
            else
                mouse_path();
        }
        co_await eng::next_frame();
    }
}
