#include "engine/render/band_split.h"

#include <algorithm>
#include <cmath>

namespace eng {

void RowCosts::reset(int height) { steps_.assign(static_cast<std::size_t>(std::max(0, height)) + 1, 0.0); }

void RowCosts::add(float y0, float y1, double per_row) {
    const int h = height();
    if (h == 0 || !(y1 >= y0) || !(per_row > 0.0)) return;
    // Clamped before the cast, which then rounds down: a mesh's reach may run far past the frame,
    // or be unbounded. A crowd adds tens of thousands of runs a frame: no call to floor.
    const auto row = [h](float y) { return static_cast<int>(std::clamp(y, 0.0f, static_cast<float>(h))); };
    const int first = row(y0), end = std::max(first, std::min(h, row(y1) + 1));
    if (first >= end) return;
    steps_[static_cast<std::size_t>(first)] += per_row;
    steps_[static_cast<std::size_t>(end)] -= per_row;
}

void RowCosts::split(int most, double least, int fewest_rows, std::vector<int>& edges) {
    const int h = height();
    edges.clear();
    edges.push_back(0);
    if (h == 0) return;
    above_.resize(static_cast<std::size_t>(h) + 1);
    above_[0] = 0.0;
    double cost = 0.0;
    for (int y = 0; y < h; ++y) {
        cost += steps_[static_cast<std::size_t>(y)];
        // Sums of adds and takes leave crumbs of rounding; a row never costs less than nothing.
        above_[static_cast<std::size_t>(y) + 1] = above_[static_cast<std::size_t>(y)] + std::max(0.0, cost);
    }
    const double total = above_[static_cast<std::size_t>(h)];
    const double held = least > 0.0 ? std::floor(total / least) : static_cast<double>(most);
    const int rows = std::clamp(fewest_rows, 1, h);
    const int bands = static_cast<int>(std::clamp(held, 1.0, static_cast<double>(std::clamp(most, 1, h / rows))));
    for (int k = 1; k < bands; ++k) {
        const double target = total * k / bands;
        const auto at = std::lower_bound(above_.begin(), above_.end(), target);
        // Each band keeps its fewest rows, and leaves them for each band after it.
        const int edge = std::clamp(static_cast<int>(at - above_.begin()), edges.back() + rows, h - (bands - k) * rows);
        edges.push_back(edge);
    }
    edges.push_back(h);
}

}  // namespace eng
