#pragma once
// The desktop's real time, from SDL's performance counter: the one place the wall clock is read.
// It measures each frame's step and paces frames by sleeping, so an idle game leaves the CPU alone.
#include <cstdint>

namespace eng {

class FrameClock {
public:
    // A longer stall (a dragged window, a debugger) moves the game this much, so it never jumps;
    // real time counts the stall whole.
    static constexpr double kMaxStep = 0.1;

    FrameClock();
    // Seconds since the clock was made.
    double now() const;
    // Seconds since the previous tick (the first: since the clock was made), at most kMaxStep.
    float tick();
    // The seconds the last tick measured, uncapped: what play times count.
    double elapsed() const { return elapsed_; }
    // The next tick measures from now: the time since the last one (a page out of sight) is not counted.
    void restart() { last_tick_ = now(); }
    // Sleeps until the next frame at `fps` is due. Deadlines follow each other by whole periods, so
    // the rate holds on average; a frame more than a period late starts the pace anew.
    void wait_for_next_frame(int fps);
    // The counter's reading at start: differs from run to run, for seeding.
    std::uint64_t start_count() const { return start_; }

private:
    std::uint64_t start_;
    double frequency_;
    double last_tick_ = 0.0;
    double elapsed_ = 0.0;
    double deadline_ = -1.0;
};

// `seconds` brought into [0, max]: the counter never runs back, but a step must never be negative.
float clamp_step(double seconds, double max);

}  // namespace eng
