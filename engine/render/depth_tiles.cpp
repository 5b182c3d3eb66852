/*
 * Keeps the farthest depth of each tile in a band of rows, computed lazily. Drawing code reports
 * touched boxes through take, which only sets flags; hides then calls refresh for a flagged tile
 * before comparing, so many draws over one tile cost a single scan. reset must come first, as it
 * sets the frame and the tile grid.
 */
#include "engine/render/depth_tiles.h"

#include <algorithm>
#include <limits>

namespace eng {

void DepthTiles::reset(const Framebuffer& fb, int row_begin, int row_end) {
    fb_ = &fb;
    width_ = fb.width();
    row_begin_ = std::clamp(row_begin, 0, fb.height());
    row_end_ = std::clamp(row_end, row_begin_, fb.height());
    // Rounds up so a partial tile covers the remainder: a width of 20 gives 3 columns, the last 4
    // pixels wide.
    columns_ = (width_ + kSide - 1) / kSide;
    const auto tiles =
        static_cast<std::size_t>(columns_) * static_cast<std::size_t>((row_end_ - row_begin_ + kSide - 1) / kSide);
    // Infinity is never less than z, so a tile hides nothing until it has been taken and
    // refreshed.
    bound_.assign(tiles, std::numeric_limits<float>::infinity());
    stale_.assign(tiles, 0);
}

void DepthTiles::take(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    y0 = std::max(y0, row_begin_);
    y1 = std::min(y1, row_end_ - 1);
    if (x0 > x1 || y0 > y1) return;
    const int tx0 = x0 / kSide, tx1 = x1 / kSide;
    // Tile rows count from row_begin_, not from the top of the frame, as in hides and refresh.
    for (int ty = (y0 - row_begin_) / kSide; ty <= (y1 - row_begin_) / kSide; ++ty) {
        std::uint8_t* row = stale_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns_);
        std::fill(row + tx0, row + tx1 + 1, std::uint8_t{1});
    }
}

void DepthTiles::refresh(int tx, int ty) {
    const int x0 = tx * kSide, x1 = std::min(width_, x0 + kSide);
    const int y0 = row_begin_ + ty * kSide, y1 = std::min(row_end_, y0 + kSide);
    float m = -std::numeric_limits<float>::infinity();
    if (x1 - x0 == kSide) {
        // Whole tiles, the common case: lanes kept apart until the end, so the loop vectorises.
        float lanes[kSide];
        std::copy(fb_->depth_row(y0) + x0, fb_->depth_row(y0) + x1, lanes);
        for (int y = y0 + 1; y < y1; ++y) {
            const float* d = fb_->depth_row(y) + x0;
            for (int i = 0; i < kSide; ++i) lanes[i] = d[i] > lanes[i] ? d[i] : lanes[i];
        }
        for (float v : lanes) m = v > m ? v : m;
    } else {
        // A tile cut off by the right edge has fewer than kSide columns, so the fixed-width loop
        // above would read past the row's end.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) m = fb_->depth_row(y)[x] > m ? fb_->depth_row(y)[x] : m;
    }
    const std::size_t i =
        static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(tx);
    bound_[i] = m;
    stale_[i] = 0;
}

}  // namespace eng
