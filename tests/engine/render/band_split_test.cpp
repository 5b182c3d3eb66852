#include "engine/render/band_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace eng {
namespace {

struct RowRun {
    float y0, y1;
    double per_row;
};

struct SplitCase {
    const char* name;
    std::vector<RowRun> runs;
    int most;
    double least;
    int fewest_rows;
    std::vector<int> edges;
};

class RowCostsSplit : public testing::TestWithParam<SplitCase> {};

// A frame of 100 rows: bands follow the work, keep their fewest rows and leave the frame whole.
TEST_P(RowCostsSplit, BandsHoldNearEqualWork) {
    const SplitCase& c = GetParam();
    RowCosts costs;
    costs.reset(100);
    for (const RowRun& r : c.runs) costs.add(r.y0, r.y1, r.per_row);
    std::vector<int> edges;
    costs.split(c.most, c.least, c.fewest_rows, edges);
    EXPECT_EQ(edges, c.edges);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Frames, RowCostsSplit,
    testing::Values(SplitCase{"even_work_even_bands", {{0, 99, 1.0}}, 4, 1.0, 1, {0, 25, 50, 75, 100}},
                    // The work of rows 10-19 alone: thin bands there, the empty rows in the first and last.
                    SplitCase{"crowded_rows_thin_bands", {{10, 19, 1.0}}, 4, 1.0, 1, {0, 13, 15, 18, 100}},
                    SplitCase{"fewest_rows_kept", {{10, 19, 1.0}}, 4, 1.0, 10, {0, 13, 23, 33, 100}},
                    // 250 of work at least 100 a band: two bands, not three.
                    SplitCase{"bands_from_the_work", {{0, 49, 5.0}}, 8, 100.0, 1, {0, 25, 100}},
                    SplitCase{"too_little_for_two", {{0, 99, 0.5}}, 8, 100.0, 1, {0, 100}},
                    SplitCase{"no_work_one_band", {}, 8, 100.0, 1, {0, 100}},
                    SplitCase{"at_most_rows_over_fewest", {{0, 99, 1.0}}, 8, 1.0, 30, {0, 34, 67, 100}},
                    // Reaches past the frame, unbounded or reversed, fractional rows; NaN adds nothing.
                    SplitCase{
                        "clamped_reaches",
                        {{-kInf, kInf, 1.0}, {50.5f, 1e9f, 1.0}, {60, 40, 5.0}, {NAN, 20, 9.0}, {-30, 49.9f, 1.0}},
                        3,
                        1.0,
                        1,
                        {0, 34, 67, 100}}),
    [](const testing::TestParamInfo<SplitCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace eng
