#pragma once
// How a UI tween component repeats, and where it stands after some seconds of play.
namespace eng {

enum class TweenRepeat { once, loop, ping_pong };

// Progress in [0, 1]: once holds at 1, loop starts over, ping-pong runs back to 0 and again.
float repeat_progress(TweenRepeat style, float elapsed, float duration);
// Only a once tween ends; one without length ends at once whatever its style.
bool repeat_finished(TweenRepeat style, float elapsed, float duration);

}  // namespace eng
