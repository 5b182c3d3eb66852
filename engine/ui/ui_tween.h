#pragma once
// What the UI kit's tween components share: a value animated from `from` to `to` while the
// component is enabled, in scaled time unless told to ignore the time scale, repeated by its
// style. A once tween disables itself at the end. T::set_value writes the value to the node.
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "engine/ui/tween_repeat.h"

namespace eng {

template <class T, class Value>
class UITween : public Behaviour<T> {
public:
    Value from{1.0f};
    Value to{1.0f};
    float duration = 1.0f;
    TweenRepeat style = TweenRepeat::once;
    bool ignore_time_scale = false;

    // Starts over from `from` and enables the component.
    void play_forward() {
        elapsed_ = 0.0f;
        this->set_enabled(true);
        apply(0.0f);
    }
    // Sets the end value at once and stops.
    void jump_to_end() {
        elapsed_ = duration;
        apply(1.0f);
        this->set_enabled(false);
    }
    void update() override {
        const Clock& clock = this->world().clock();
        elapsed_ += ignore_time_scale ? clock.real_delta : clock.delta;
        apply(repeat_progress(style, elapsed_, duration));
        if (repeat_finished(style, elapsed_, duration)) this->set_enabled(false);
    }

private:
    void apply(float progress) { static_cast<T&>(*this).set_value(from + (to - from) * progress); }
    float elapsed_ = 0.0f;
};

}  // namespace eng
