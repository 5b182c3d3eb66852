#pragma once
// Which texels of a picture are wholly transparent, so that drawing it blended can pass over
// them without sampling or touching the frame: a clear sample over any blend leaves the pixel
// as it was. Worked out once from finished pixels (see Image::keep_clear_texels).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/rasterizer.h"

namespace eng {

class Image;

class ClearTexels {
public:
    explicit ClearTexels(const Image& image);

    // The share of texels with alpha 0, in [0, 1].
    double clear_share() const { return clear_share_; }
    // Whether texel row y holds only clear texels.
    bool row_clear(int y) const { return rows_[static_cast<std::size_t>(y)] != 0; }
    // Whether a sample reading texel rows `top` and (bilinear) `bottom` of `texels`, at u as the
    // sampler reads it, takes only clear texels. Bilinear samples read the column right of
    // the one u falls in as well; near an edge the test may say no where the sample is clear.
    bool sample_clear(const Rgba8* texels, const Rgba8* top, const Rgba8* bottom, int w, float u, Filter filter) const {
        return clear_columns(texels, top, bottom, w, u, filter) > 0;
    }
    // How many pixels from one at u, each du further along the rows, surely sample only clear
    // texels; or, as a negative count, how many may be drawn before asking again (at least one).
    // u steps as the pixel loop steps it; `per_du` is 1 / du, `per_w` 1 / w, found once a triangle.
    int clear_pixels(const Rgba8* texels, const Rgba8* top, const Rgba8* bottom, int w, double u, double per_du,
                     double per_w, Filter filter) const {
        int column = 0, busy = 0;
        const int run = clear_columns(texels, top, bottom, w, static_cast<float>(u), filter, &column, &busy);
        return run > 0 ? pixels_in_run(column, run, w, u, per_du, per_w, filter, true)
                       : -pixels_in_run(column, busy, w, u, per_du, per_w, filter, false);
    }

private:
    // The clear texels from each one rightwards (up to 255), laid out as the pixels: for nearest
    // samples, and for bilinear ones, which read a texel and the one to its right (or itself at
    // the edge).
    std::vector<std::uint8_t> clear_run_, pair_run_;
    // Likewise the texels (or pairs) from each one rightwards that are not clear.
    std::vector<std::uint8_t> busy_run_, pair_busy_run_;
    std::vector<std::uint8_t> rows_;  // a byte a row

    // The pixels from one at u whose samples start in the `run` columns from `column`, surely
    // (`sure`) or about.
    static int pixels_in_run(int column, int run, int w, double u, double per_du, double per_w, Filter filter,
                             bool sure);
    // The run of clear texels from the column a sample at u starts at, that column, and the run
    // of texels not clear from it.
    int clear_columns(const Rgba8* texels, const Rgba8* top, const Rgba8* bottom, int w, float u, Filter filter,
                      int* column = nullptr, int* busy = nullptr) const {
        const float c = u > 0.0f ? (u < 1.0f ? u : 1.0f) : 0.0f;
        const auto top_at = static_cast<std::size_t>(top - texels);
        int x = 0;
        if (filter == Filter::nearest) {
            x = std::min(static_cast<int>(c * static_cast<float>(w)), w - 1);
        } else {
            const int fx = static_cast<int>((c * static_cast<float>(w) + 0.5f) * 256.0f) - 256;
            x = std::clamp(fx >> 8, 0, w - 1);
        }
        if (column) *column = x;
        const auto at = top_at + static_cast<std::size_t>(x);
        if (filter == Filter::nearest) {
            if (busy) *busy = busy_run_[at];
            return clear_run_[at];
        }
        const auto below = static_cast<std::size_t>(bottom - texels) + static_cast<std::size_t>(x);
        if (busy) *busy = std::max(pair_busy_run_[at], pair_busy_run_[below]);
        return std::min(pair_run_[at], pair_run_[below]);
    }
    double clear_share_ = 0.0;
};

}  // namespace eng
