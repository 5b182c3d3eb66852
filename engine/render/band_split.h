#pragma once
// Where a frame's bands begin. Rows are shared out by an estimate of the work each holds, so a
// crowd or the UI's effects in one part of the frame is cut into thinner bands there, and a frame
// with little work is drawn in few bands, waking few threads. Bands never change a pixel: only
// how the work is shared.
#include <vector>

namespace eng {

class RowCosts {
public:
    // Every row of a frame `height` rows tall costs nothing.
    void reset(int height);
    int height() const { return static_cast<int>(steps_.size()) - 1; }
    // Adds `per_row` to each row from y0 to y1, both included (framebuffer rows, clamped to the
    // frame; fractions and infinities allowed).
    void add(float y0, float y1, double per_row);
    // Band edges into `edges`: bands [edges[i], edges[i + 1]) of near-equal cost, from row 0 to
    // the frame's height, each of `fewest_rows` rows or more (thinner bands would set up the
    // meshes crossing them too often). As many bands as the work holds `least` a band, at most
    // `most`, at least one.
    void split(int most, double least, int fewest_rows, std::vector<int>& edges);

private:
    // The change of cost from each row to the next: adding a run of rows is two writes.
    std::vector<double> steps_;
    // Cost of the rows above each row, for split.
    std::vector<double> above_;
};

}  // namespace eng
