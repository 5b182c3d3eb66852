#include "engine/render/depth_tiles.h"

namespace eng {

void DepthTiles::reset(int width, int row_begin, int row_end) {
    width_ = width;
    row_begin_ = row_begin;
    row_end_ = std::max(row_begin, row_end);
    columns_ = (width + kSide - 1) / kSide;
    const int rows = (row_end_ - row_begin_ + kSide - 1) / kSide;
    bound_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows),
                  std::numeric_limits<float>::infinity());
}

void DepthTiles::take(const Framebuffer& fb, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    y0 = std::max(y0, row_begin_);
    y1 = std::min(y1, row_end_ - 1);
    if (x0 > x1 || y0 > y1) return;
    // Whole tiles: a tile's bound covers all its pixels.
    const int tx0 = x0 / kSide, tx1 = x1 / kSide;
    const int ty0 = (y0 - row_begin_) / kSide, ty1 = (y1 - row_begin_) / kSide;
    const int px0 = tx0 * kSide, px1 = std::min(width_, (tx1 + 1) * kSide);
    const auto span = static_cast<std::size_t>(px1 - px0);
    scratch_.resize(span);
    for (int ty = ty0; ty <= ty1; ++ty) {
        const int r0 = row_begin_ + ty * kSide, r1 = std::min(row_end_, r0 + kSide);
        const float* first = fb.depth_row(r0) + px0;
        std::copy(first, first + span, scratch_.begin());
        for (int y = r0 + 1; y < r1; ++y) {
            const float* d = fb.depth_row(y) + px0;
            for (std::size_t i = 0; i < span; ++i) scratch_[i] = d[i] > scratch_[i] ? d[i] : scratch_[i];
        }
        float* row = bound_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns_);
        for (int tx = tx0; tx <= tx1; ++tx) {
            const auto b = static_cast<std::size_t>((tx - tx0) * kSide);
            const std::size_t e = std::min(span, b + kSide);
            float m = scratch_[b];
            for (std::size_t i = b + 1; i < e; ++i) m = scratch_[i] > m ? scratch_[i] : m;
            row[tx] = m;
        }
    }
}

}  // namespace eng
