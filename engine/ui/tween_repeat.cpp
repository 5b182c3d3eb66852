/*
 * Maps elapsed time to progress for each repeat style and tells when play is over.
 */
#include "engine/ui/tween_repeat.h"

#include <algorithm>
#include <cmath>

namespace eng {

float repeat_progress(TweenRepeat style, float elapsed, float duration) {
    if (duration <= 0.0f) return 1.0f;
    switch (style) {
        case TweenRepeat::once: return std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Reaching the full duration gives 0 again, not 1.
        case TweenRepeat::loop: return std::fmod(std::max(elapsed, 0.0f), duration) / duration;
        case TweenRepeat::ping_pong: {
            // With duration 2, an elapsed time of 3 gives phase 1.5 and progress 0.5 on the way
            // back.
            const float phase = std::fmod(std::max(elapsed, 0.0f), 2.0f * duration) / duration;
            return phase <= 1.0f ? phase : 2.0f - phase;
        }
    }
    return 1.0f;
}

bool repeat_finished(TweenRepeat style, float elapsed, float duration) {
    return duration <= 0.0f || (style == TweenRepeat::once && elapsed >= duration);
}

}  // namespace eng
