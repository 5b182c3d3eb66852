#pragma once
// The UI kit's alpha tween: fades the alpha of the node's widget, else its panel, else the
// "_Color" of its renderer's material, from `from` to `to` while enabled, in scaled time unless
// told to ignore the time scale. A once tween disables itself at the end.
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/tween_repeat.h"

namespace eng {

class TweenAlpha : public Behaviour<TweenAlpha> {
public:
    static constexpr std::string_view kType = "TweenAlpha";

    float from = 1.0f;
    float to = 1.0f;
    float duration = 1.0f;
    TweenRepeat style = TweenRepeat::once;
    bool ignore_time_scale = false;

    // Starts over from `from` and enables the component.
    void play_forward();
    // Sets the end alpha at once and stops.
    void jump_to_end();
    void update() override;

private:
    void apply(float progress);
    float elapsed_ = 0.0f;
};

}  // namespace eng
