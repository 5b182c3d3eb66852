#pragma once
// Seedable random source. Whole numbers exclude the upper bound, real numbers include both.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { seed_with(seed); }
    void seed_with(std::uint64_t seed);
    // In [lo, hi); returns lo when hi <= lo.
    int range(int lo, int hi);
    // In [lo, hi], both ends reachable.
    float range(float lo, float hi);
    // In [0, 1].
    float value();
    std::uint64_t next();

private:
    std::uint64_t s_[4];
};

}  // namespace eng
