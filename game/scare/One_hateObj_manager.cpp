/*
 * Drives a scare object with one long routine of tweens and matching waits, started as soon as the
 * object starts. A tap runs a second routine that cancels the node's tweens and sinks it from
 * wherever it stands. Both finish in fade_out_and_remove(), which lowers the volume frame by frame
 * and then destroys the node. The three positions and speed should be set before start(), since
 * the approach reads them as it goes.
 */
#include "game/scare/One_hateObj_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/tweener.h"
#include "engine/core/world.h"
#include "engine/ui/button_message.h"
#include "game/core/Tween_shortcuts.h"

void One_hateObj_manager::start() { start_routine(IEnum_approach()); }

const eng::HandlerTable& One_hateObj_manager::handlers() const {
    static const eng::HandlerTable t =
        eng::HandlerTable().on("IEnum_onClick_thisObj", &One_hateObj_manager::IEnum_onClick_thisObj);
    return t;
}

// Each wait lasts exactly as long as the tween just started, so every step begins where the last
// one ended.
eng::Routine One_hateObj_manager::IEnum_approach() {
    eng::Node& obj = node();
    obj.set_local_position(ready_pos);
    // This pause is not divided by speed, unlike the later steps.
    co_await eng::wait_seconds(kReadySeconds);

    // At speed 2 the rise takes 0.5 seconds and each walk 7.5. Speed must be above zero, as it
    // divides every duration.
    const float rise = kRiseSeconds / speed;
    Tween_shortcuts::Move_local_pos(obj, start_pos, rise, TweenEase::linear);
    co_await eng::wait_seconds(rise);

    const float walk = kWalkSeconds / speed;
    Tween_shortcuts::Move_local_pos(obj, return_pos, walk, TweenEase::linear);
    co_await eng::wait_seconds(walk);

    const float turn = kTurnSeconds / speed;
    // The turn is applied to rootObj, while the position tweens move the node itself.
    Tween_shortcuts::Rotate_y(*rootObj, kTurnDegrees, turn, TweenEase::linear);
    co_await eng::wait_seconds(turn);

    Tween_shortcuts::Move_local_pos(obj, start_pos, walk, TweenEase::linear);
    co_await eng::wait_seconds(walk);

    Tween_shortcuts::Move_local_pos(obj, ready_pos, rise, TweenEase::linear);
    co_await eng::wait_seconds(rise);

    co_await fade_out_and_remove();
}

// The approach goes on meanwhile: should one of its waits end before the object is gone, its
// next step starts as usual.
eng::Routine One_hateObj_manager::IEnum_onClick_thisObj(eng::Node* btnObj) {
    auto& button =
        eng::require<eng::ButtonMessage>(btnObj, "a scare object was tapped through a node without a button message");
    // Keeps a second tap from starting another sink.
    button.set_enabled(false);
    // Without this the current walk or rise would go on setting the position against the sink.
    world().tweens().cancel(node());
    // The full rise time is used whatever the current height, so a tap halfway up sinks at half
    // the pace.
    const float sink = kRiseSeconds / speed;
    Tween_shortcuts::Move_local_y(node(), ready_pos.y, sink, TweenEase::linear);
    co_await eng::wait_seconds(sink);
    co_await fade_out_and_remove();
}

eng::Routine One_hateObj_manager::fade_out_and_remove() {
    eng::Ref<eng::AudioSource> sound(&eng::require<eng::AudioSource>(node(), "a scare object has no audio source"));
    float level = 1.0f;
    sound->set_volume(level);
    co_await eng::next_frame();
    // One step of 0.01 a frame makes about 100 frames, roughly 1.7 seconds at 60 frames a second;
    // the length follows the frame rate, not speed.
    for (level -= kFadeStep; level >= 0.0f; level -= kFadeStep) {
        sound->set_volume(level);
        co_await eng::next_frame();
    }
    world().platform().resources.release_unused();
    world().destroy(node());
}
