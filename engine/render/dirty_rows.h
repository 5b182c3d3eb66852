#pragma once
// Which pixels of a frame were drawn since the last reset: per row, the span from the first to
// the last column touched. Spans only grow, so they always hold every pixel drawn.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace eng {

class DirtyRows {
public:
    // Forgets everything; a new size starts with every row clean.
    void reset(int width, int height) {
        width_ = width;
        first_.assign(static_cast<std::size_t>(height), width);
        last_.assign(static_cast<std::size_t>(height), -1);
    }
    void clear() { reset(width_, static_cast<int>(first_.size())); }
    int width() const { return width_; }
    int height() const { return static_cast<int>(first_.size()); }

    // Forgets the rows in [row_begin, row_end) alone.
    void clear_rows(int row_begin, int row_end) {
        const std::size_t b = static_cast<std::size_t>(std::max(0, row_begin));
        const std::size_t e = static_cast<std::size_t>(std::clamp(row_end, 0, height()));
        for (std::size_t y = b; y < e; ++y) {
            first_[y] = width_;
            last_[y] = -1;
        }
    }

    // A box in framebuffer pixels; one pixel of margin covers every centre inside it. Only rows in
    // [row_begin, row_end) take the mark, so bands of a frame can mark apart.
    void mark(float x0, float y0, float x1, float y1, int row_begin = 0,
              int row_end = std::numeric_limits<int>::max()) {
        const int h = std::min(height(), row_end);
        if (!(x1 >= x0) || !(y1 >= y0)) return;
        const int c0 = static_cast<int>(std::max(0.0f, std::min(static_cast<float>(width_), std::floor(x0) - 1.0f)));
        const int c1 =
            static_cast<int>(std::max(-1.0f, std::min(static_cast<float>(width_ - 1), std::ceil(x1) + 1.0f)));
        const int r0 = static_cast<int>(std::max(static_cast<float>(std::max(0, row_begin)),
                                                 std::min(static_cast<float>(h), std::floor(y0) - 1.0f)));
        const int r1 = static_cast<int>(std::max(-1.0f, std::min(static_cast<float>(h - 1), std::ceil(y1) + 1.0f)));
        for (int y = r0; y <= r1; ++y) {
            first_[static_cast<std::size_t>(y)] = std::min(first_[static_cast<std::size_t>(y)], c0);
            last_[static_cast<std::size_t>(y)] = std::max(last_[static_cast<std::size_t>(y)], c1);
        }
    }
    // Grows the spans of rows [row_begin, row_end) to hold `other`'s too (the same size).
    void add(const DirtyRows& other, int row_begin, int row_end) {
        const std::size_t e = static_cast<std::size_t>(std::clamp(row_end, 0, height()));
        for (std::size_t y = static_cast<std::size_t>(std::max(0, row_begin)); y < e; ++y) {
            first_[y] = std::min(first_[y], other.first_[y]);
            last_[y] = std::max(last_[y], other.last_[y]);
        }
    }
    void mark_all() { mark(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height())); }

    // fn(row, first, last) for each touched row, of those in [row_begin, row_end).
    template <class Fn>
    void for_each(Fn fn, int row_begin = 0, int row_end = std::numeric_limits<int>::max()) const {
        const std::size_t e = static_cast<std::size_t>(std::clamp(row_end, 0, height()));
        for (std::size_t y = static_cast<std::size_t>(std::max(0, row_begin)); y < e; ++y)
            if (first_[y] <= last_[y]) fn(static_cast<int>(y), first_[y], last_[y]);
    }

private:
    int width_ = 0;
    std::vector<int> first_, last_;
};

}  // namespace eng
