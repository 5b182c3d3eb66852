/*
 * Keeps one byte per tile of a frame and turns the marked tiles into a short list of pixel
 * rectangles. mark and mark_all only ever set tiles; reset clears them and sizes the grid, so it
 * comes before the marks of each frame. rects reads the grid without changing it, calling
 * rects_in_bands with ever taller bands until few enough rectangles come out.
 */
#include "engine/backend/gl/damage_rects.h"

#include <algorithm>
#include <cmath>

namespace eng {

void DamageRects::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Rounded up, so a tile only partly inside the frame still counts: 100 pixels give (100 + 31)
    // / 32 = 4 columns, the last one 4 pixels wide.
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    marked_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

void DamageRects::mark(float x0, float y0, float x1, float y1) {
    // Infinity and NaN have no tile number, so they must be caught before the casts to int below.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return mark_all();
    if (x1 < x0 || y1 < y0 || x1 < 0.0f || y1 < 0.0f || x0 >= static_cast<float>(width_) ||
        y0 >= static_cast<float>(height_))
        return;
    // A pixel of margin holds every pixel whose centre the box reaches.
    const auto tile = [](float v, int tiles) {
        return std::clamp(static_cast<int>(std::floor(v / static_cast<float>(kTile))), 0, tiles - 1);
    };
    // A box from 10 to 31.5 reaches 32.5 with the margin, so columns 0 and 1 are both marked.
    const int c0 = tile(x0 - 1.0f, columns_), c1 = tile(x1 + 1.0f, columns_);
    const int r0 = tile(y0 - 1.0f, rows_), r1 = tile(y1 + 1.0f, rows_);
    for (int r = r0; r <= r1; ++r)
        std::fill_n(marked_.begin() + r * columns_ + c0, c1 - c0 + 1, static_cast<unsigned char>(1));
}

void DamageRects::mark_all() { std::fill(marked_.begin(), marked_.end(), static_cast<unsigned char>(1)); }

bool DamageRects::empty() const { return std::find(marked_.begin(), marked_.end(), 1) == marked_.end(); }

std::vector<DamageRects::Rect> DamageRects::rects_in_bands(int band) const {
    std::vector<Rect> out;
    // The rectangles ending in the last band, which the next band's runs may extend.
    std::vector<std::size_t> open, still_open;
    std::vector<unsigned char> columns(static_cast<std::size_t>(columns_));
    for (int r0 = 0; r0 < rows_; r0 += band) {
        const int r1 = std::min(rows_, r0 + band);
        std::fill(columns.begin(), columns.end(), static_cast<unsigned char>(0));
        // A column counts for the whole band when any of its rows is marked, so taller bands cover
        // more but split less.
        for (int r = r0; r < r1; ++r)
            for (int c = 0; c < columns_; ++c) columns[static_cast<std::size_t>(c)] |= marked_[r * columns_ + c];
        const int y = r0 * kTile, height = std::min(height_, r1 * kTile) - y;
        still_open.clear();
        for (int c = 0; c < columns_;) {
            if (!columns[static_cast<std::size_t>(c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns_ && columns[static_cast<std::size_t>(c)]) ++c;
            const Rect run{start * kTile, y, std::min(width_, c * kTile) - start * kTile, height};
            const auto same = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return out[i].x == run.x && out[i].width == run.width;
            });
            // Only a run with the very same columns extends a rectangle of the band above; any
            // other starts a new one, which keeps them from overlapping.
            if (same != open.end()) {
                out[*same].height += height;
                still_open.push_back(*same);
            } else {
                still_open.push_back(out.size());
                out.push_back(run);
            }
        }
        // A rectangle not extended in this band drops out here and can never grow again.
        open.swap(still_open);
    }
    return out;
}

std::vector<DamageRects::Rect> DamageRects::rects() const {
    for (int band = 1;; band *= 4) {
        std::vector<Rect> out = rects_in_bands(band);
        if (out.size() <= kMaxRects || band >= rows_) {
            if (out.size() <= kMaxRects) return out;
            // One band of every row: a single box around them all.
            int x0 = width_, x1 = 0;
            // More than 64 runs in a single band take at least 129 columns, a frame over 4096
            // pixels wide.
            for (const Rect& r : out) {
                x0 = std::min(x0, r.x);
                x1 = std::max(x1, r.x + r.width);
            }
            return {{x0, 0, x1 - x0, height_}};
        }
    }
}

}  // namespace eng
