#pragma once
// The UI kit's scale tween: animates the node's local scale from `from` to `to` while enabled,
// in scaled time unless told to ignore the time scale. A once tween disables itself at the end.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/tween_repeat.h"

namespace eng {

class TweenScale : public Behaviour<TweenScale> {
public:
    static constexpr std::string_view kType = "TweenScale";

    Vec3 from{1.0f};
    Vec3 to{1.0f};
    float duration = 1.0f;
    TweenRepeat style = TweenRepeat::once;
    bool ignore_time_scale = false;

    // Starts over from `from` and enables the component.
    void play_forward();
    // Sets the end scale at once and stops.
    void jump_to_end();
    void update() override;

private:
    void apply(float progress);
    float elapsed_ = 0.0f;
};

}  // namespace eng
