/*
 * Turns SDL's performance counter into seconds since construction. tick() measures frame steps
 * from last_tick_, while wait_for_next_frame() paces with its own deadline_, negative until its
 * first call.
 */
#include "engine/backend/desktop/frame_clock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

float clamp_step(double seconds, double max) { return static_cast<float>(std::clamp(seconds, 0.0, max)); }

FrameClock::FrameClock()
    : start_(SDL_GetPerformanceCounter()), frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FrameClock::now() const { return static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency_; }

float FrameClock::tick() {
    const double t = now();
    elapsed_ = std::max(t - last_tick_, 0.0);
    last_tick_ = t;
    return clamp_step(elapsed_, kMaxStep);
}

void FrameClock::wait_for_next_frame(int fps) {
    const double period = 1.0 / std::max(1, fps);
    const double t = now();
    deadline_ = deadline_ < 0.0 ? t + period : deadline_ + period;
    // At 50 fps, a deadline of 1.00 met at 1.03 is over 0.02 late: it becomes 1.03, and this call
    // does not sleep.
    if (deadline_ < t - period) deadline_ = t;
    const double wait = deadline_ - t;
    // SDL_Delay sleeps at least as long as asked: waking a little early keeps the pace.
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(std::floor(wait * 1000.0)));
}

}  // namespace eng
