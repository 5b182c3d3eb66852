#pragma once
// Frame times. Scaled time follows the time scale; real time does not.
#include <cstdint>

namespace eng {

struct Clock {
    double time = 0.0;
    double real_time = 0.0;
    float delta = 0.0f;
    float real_delta = 0.0f;
    float time_scale = 1.0f;
    std::uint64_t frame = 0;

    // `step` moves the game: a backend may cap it after a stall so that nothing jumps. `elapsed`
    // is the time that really passed, which real time (play times, real-time waits) follows.
    void advance(float step, double elapsed) {
        real_delta = step;
        delta = step * time_scale;
        real_time += elapsed;
        time += delta;
    }
    void advance(float real_seconds) { advance(real_seconds, real_seconds); }
};

}  // namespace eng
