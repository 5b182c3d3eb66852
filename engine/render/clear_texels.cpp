/*
 * Scans a picture once, each row from right to left, and records at each texel how far the clear
 * or not clear stretch starting there reaches. Lookups through clear_columns then read a run in
 * one step, and pixels_in_run turns that run of columns into a number of screen pixels a drawing
 * loop can skip or draw before asking again. The tables describe the pixels as they were at
 * construction.
 */
#include "engine/render/clear_texels.h"

#include <cmath>
#include <limits>

#include "engine/render/image.h"

namespace eng {

ClearTexels::ClearTexels(const Image& image) {
    const int w = image.width(), h = image.height();
    const std::size_t texels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    clear_run_.resize(texels);
    pair_run_.resize(texels);
    busy_run_.resize(texels);
    pair_busy_run_.resize(texels);
    rows_.resize(static_cast<std::size_t>(h));
    std::size_t clear = 0;
    for (int y = 0; y < h; ++y) {
        const Rgba8* row = image.row(y);
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        int clear_run = 0, pair_run = 0, busy_run = 0, pair_busy_run = 0;
        bool row_clear = true;
        // Going leftwards lets each count build on its right neighbour's. Alphas 0, 0, 5, 0 give
        // clear runs 2, 1, 0, 1 and pair runs 1, 0, 0, 1, the last texel being paired with itself.
        // Counts stop at 255 to fit a byte, which only makes a long run be asked about again
        // sooner.
        for (int x = w - 1; x >= 0; --x) {
            const bool here = row[x].a == 0;
            const bool pair = here && row[std::min(x + 1, w - 1)].a == 0;
            clear_run = here ? std::min(clear_run + 1, 255) : 0;
            pair_run = pair ? std::min(pair_run + 1, 255) : 0;
            busy_run = here ? 0 : std::min(busy_run + 1, 255);
            pair_busy_run = pair ? 0 : std::min(pair_busy_run + 1, 255);
            busy_run_[first + static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(busy_run);
            pair_busy_run_[first + static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(pair_busy_run);
            clear_run_[first + static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(clear_run);
            pair_run_[first + static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(pair_run);
            clear += here ? 1 : 0;
            row_clear = row_clear && here;
        }
        rows_[static_cast<std::size_t>(y)] = row_clear ? 1 : 0;
    }
    clear_share_ = texels == 0 ? 0.0 : static_cast<double>(clear) / static_cast<double>(texels);
}

int ClearTexels::pixels_in_run(int column, int run, int w, double u, double per_du, double per_w, Filter filter,
                               bool sure) {
    // A zero, negative or NaN step gives no usable distance to the run's end, so only the pixel at
    // u, already looked up, is answered for.
    if (!(per_du > 0.0) || !(per_du < 1e300)) return 1;
    // A run reaching the last column holds for every u past it, which clamps there.
    if (column + run >= w) return std::numeric_limits<int>::max();
    // The first u whose sample starts past the run; when sure, less a margin far above the float
    // rounding of the sampler's arithmetic, the drift of stepping u and the reciprocals' rounding.
    constexpr double kMargin = 1.0 / 64.0;
    const double past =
        static_cast<double>(column + run) + (filter == Filter::bilinear ? 0.5 : 0.0) - (sure ? kMargin : 0.0);
    // With w = 64, nearest, column 10, run 6, u = 10.25/64 and du = 1/64, past is about 15.98 and
    // steps about 5.73. The result is 6: the pixel at u and five more, the last at 15.25.
    const double steps = (past * per_w - u) * per_du;
    if (!(steps > 0.0)) return 1;
    // The cap comes before the cast, so a tiny du cannot overflow the int.
    return steps >= 1e6 ? 1000000 : static_cast<int>(steps) + 1;
}

}  // namespace eng
