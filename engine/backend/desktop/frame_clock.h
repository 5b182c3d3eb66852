#pragma once
// The desktop's real time, from SDL's performance counter: the one place the wall clock is read.
// It measures each frame's step and paces frames by sleeping, so an idle game leaves the CPU alone.
#include <cstdint>

namespace eng {

class FrameClock {
public:
    // A longer stall (a dragged window, a debugger) counts as this much, so the game never jumps.
    static constexpr double kMaxStep = 0.1;

    FrameClock();
    // Seconds since the clock was made.
    double now() const;
    // Seconds since the previous tick (the first: since the clock was made), at most kMaxStep.
    float tick();
    // Sleeps until the next frame at `fps` is due. Deadlines follow each other by whole periods, so
    // the rate holds on average; a frame more than a period late starts the pace anew.
    void wait_for_next_frame(int fps);
    // The counter's reading at start: differs from run to run, for seeding.
    std::uint64_t start_count() const { return start_; }

private:
    std::uint64_t start_;
    double frequency_;
    double last_tick_ = 0.0;
    double deadline_ = -1.0;
};

// `seconds` brought into [0, max]: the counter never runs back, but a step must never be negative.
float clamp_step(double seconds, double max);

}  // namespace eng
