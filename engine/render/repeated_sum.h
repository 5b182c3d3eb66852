#pragma once
// What adding `step` to `start` `count` times, one addition after another in double, gives,
// without the additions where it can: the pixel loop steps texture coordinates this way, and
// passing over pixels must leave the coordinate exactly where stepping would.
#include <algorithm>
#include <cstdint>

#include "engine/core/portability.h"

namespace eng {

inline double repeated_sum(double start, double step, int count) {
    // Within one binade every sum rounds to the same grid, so each addition adds `step`
    // rounded to that grid, unless it falls halfway between two grid points. Binade by binade,
    // the additions within one are made at once and the one that crosses to the next on its own.
    constexpr std::uint64_t kExponent = 0x7FF0000000000000ull;
    constexpr std::uint64_t kOne = std::uint64_t{1} << 52;  // one more in the exponent field
    constexpr double kTwo52 = 4503599627370496.0;
    while (count > 0) {
        const std::uint64_t binade = port::bit_cast<std::uint64_t>(start) & kExponent;
        // Positive, normal, and with a grid that is itself a normal double.
        if (!(start > 0.0 && step > 0.0 && binade > 53 * kOne && binade < kExponent - kOne)) break;
        const double grid = port::bit_cast<double>(binade - 52 * kOne);
        const double last = port::bit_cast<double>(binade + kOne) - grid;  // the binade's last grid point
        // A power of two's reciprocal is exact, and so is multiplying by it.
        const double in_grid = step * port::bit_cast<double>(2 * (1023 * kOne) - (binade - 52 * kOne));
        if (!(in_grid < kTwo52)) break;
        // Adding and taking away 2^52 rounds a smaller non-negative double half to even, exactly.
        const double whole = (in_grid + kTwo52) - kTwo52;
        if (in_grid - whole == 0.5 || in_grid - whole == -0.5) break;
        const double move = whole * grid;
        if (move == 0.0) return start;
        // The additions that stay within the binade: estimated, then made sure of.
        int within = static_cast<int>(std::min((last - start) / move, static_cast<double>(count)));
        while (within > 0 && start + static_cast<double>(within) * move > last) --within;
        start += static_cast<double>(within) * move;
        count -= within;
        if (count > 0) {
            start += step;
            --count;
        }
    }
    for (int i = 0; i < count; ++i) start += step;
    return start;
}

}  // namespace eng
