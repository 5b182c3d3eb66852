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

    void advance(float real_seconds) {
        real_delta = real_seconds;
        delta = real_seconds * time_scale;
        real_time += real_seconds;
        time += delta;
    }
};

}  // namespace eng
