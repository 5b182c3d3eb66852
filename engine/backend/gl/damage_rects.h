#pragma once
// Where a kept frame must be drawn again: boxes marked on a grid of tiles, read back as a few
// rectangles. Coarser rectangles cover more pixels but cost fewer passes over the scene.
#include <vector>

namespace eng {

class DamageRects {
public:
    struct Rect {
        int x, y, width, height;
        bool operator==(const Rect&) const = default;
    };
    static constexpr int kTile = 32;
    static constexpr std::size_t kMaxRects = 64;

    // A frame of this size with nothing marked.
    void reset(int width, int height);
    // The box [x0, x1] x [y0, y1] in pixels and every tile it touches; a box that is not finite
    // marks everything.
    void mark(float x0, float y0, float x1, float y1);
    void mark_all();
    bool empty() const;
    // Every marked pixel lies in one of them; at most kMaxRects, none overlapping, each within the frame.
    std::vector<Rect> rects() const;

private:
    // Runs of marked tile columns, `band` tile rows at a time, with runs of the same columns in
    // consecutive bands joined.
    std::vector<Rect> rects_in_bands(int band) const;

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<unsigned char> marked_;
};

}  // namespace eng
