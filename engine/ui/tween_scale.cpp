/*
 * Animates the node's local scale from elapsed time, which play_forward resets and update
 * advances.
 */
#include "engine/ui/tween_scale.h"

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace eng {

void TweenScale::play_forward() {
    elapsed_ = 0.0f;
    set_enabled(true);
    apply(0.0f);
}

void TweenScale::jump_to_end() {
    elapsed_ = duration;
    apply(1.0f);
    set_enabled(false);
}

void TweenScale::update() {
    const Clock& clock = world().clock();
    elapsed_ += ignore_time_scale ? clock.real_delta : clock.delta;
    // Applied before the finish test, so a once tween writes its end value before it is disabled.
    apply(repeat_progress(style, elapsed_, duration));
    if (repeat_finished(style, elapsed_, duration)) set_enabled(false);
}

void TweenScale::apply(float progress) { node().set_local_scale(from + (to - from) * progress); }

}  // namespace eng
