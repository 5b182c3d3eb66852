#pragma once
// A coarse copy of a band's depth: per 8x8 tile, a depth no pixel of the tile lies behind. A
// triangle wholly behind the tiles it reaches can draw nothing with the depth test on, and is
// dropped before its rows are walked: in a crowd most of what is drawn lies behind nearer
// creatures. Depth-tested writes only bring depth nearer, so a tile's bound stays true however
// long ago it was taken.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/render/framebuffer.h"

namespace eng {

class DepthTiles {
public:
    static constexpr int kSide = 8;

    // Rows [row_begin, row_end) of a frame `width` wide, every tile unbounded (hiding nothing).
    void reset(int width, int row_begin, int row_end);
    // Takes the bounds of the tiles meeting pixel box [x0, x1] x [y0, y1] from the frame's depth.
    void take(const Framebuffer& fb, int x0, int y0, int x1, int y1);
    // Takes every tile.
    void take_all(const Framebuffer& fb) { take(fb, 0, row_begin_, width_ - 1, row_end_ - 1); }

    // True when every pixel of box [x0, x1] x [y0, y1] (within the rows covered) holds a depth
    // nearer than `z`, so a fragment at depth z or beyond fails the test there.
    bool hides(int x0, int y0, int x1, int y1, float z) const {
        const int tx0 = x0 / kSide, tx1 = x1 / kSide;
        const int ty0 = (y0 - row_begin_) / kSide, ty1 = (y1 - row_begin_) / kSide;
        for (int ty = ty0; ty <= ty1; ++ty) {
            const float* row = bound_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns_);
            for (int tx = tx0; tx <= tx1; ++tx)
                if (!(row[tx] < z)) return false;
        }
        return true;
    }
    int row_begin() const { return row_begin_; }
    int row_end() const { return row_end_; }

private:
    int width_ = 0, row_begin_ = 0, row_end_ = 0, columns_ = 0;
    std::vector<float> bound_;
    std::vector<float> scratch_;
};

}  // namespace eng
