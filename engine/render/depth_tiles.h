#pragma once
// A coarse copy of a band's depth: per 8x8 tile, a depth no pixel of the tile lies behind. A
// triangle wholly behind the tiles it reaches can draw nothing with the depth test on, and is
// dropped before its rows are walked: in a crowd most of what is drawn lies behind nearer
// creatures. Depth-tested writes only bring depth nearer, so a tile's bound stays true however
// long ago it was taken; tiles written since are taken again when next asked about.
#include <cstdint>
#include <vector>

#include "engine/render/framebuffer.h"

namespace eng {

class DepthTiles {
public:
    static constexpr int kSide = 8;

    // Rows [row_begin, row_end) of `fb`, every tile unbounded (hiding nothing). The frame must
    // outlive the tiles' use.
    void reset(const Framebuffer& fb, int row_begin, int row_end);
    // The depth of pixel box [x0, x1] x [y0, y1] may have come nearer: its tiles are taken again
    // from the frame before they next answer.
    void take(int x0, int y0, int x1, int y1);
    void take_all() { take(0, row_begin_, width_ - 1, row_end_ - 1); }

    // True when every pixel of box [x0, x1] x [y0, y1] (within the rows covered) holds a depth
    // nearer than `z`, so a fragment at depth z or beyond fails the test there.
    bool hides(int x0, int y0, int x1, int y1, float z) {
        const int tx0 = x0 / kSide, tx1 = x1 / kSide;
        const int ty0 = (y0 - row_begin_) / kSide, ty1 = (y1 - row_begin_) / kSide;
        for (int ty = ty0; ty <= ty1; ++ty) {
            const std::size_t row = static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns_);
            for (int tx = tx0; tx <= tx1; ++tx) {
                const std::size_t i = row + static_cast<std::size_t>(tx);
                if (stale_[i]) refresh(tx, ty);
                if (!(bound_[i] < z)) return false;
            }
        }
        return true;
    }
    int row_begin() const { return row_begin_; }
    int row_end() const { return row_end_; }

private:
    void refresh(int tx, int ty);

    const Framebuffer* fb_ = nullptr;
    int width_ = 0, row_begin_ = 0, row_end_ = 0, columns_ = 0;
    std::vector<float> bound_;
    std::vector<std::uint8_t> stale_;
};

}  // namespace eng
