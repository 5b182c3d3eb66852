// The kept frame's damage: every marked pixel is in a rectangle, rectangles never overlap or leave
// the frame, marks far apart stay apart, and a crowd of marks comes to a bounded number.
#include "engine/backend/gl/damage_rects.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Rect = eng::DamageRects::Rect;

struct Box {
    float x0, y0, x1, y1;
};

// Both limits are upper bounds: marks may be rounded outward and joined, so the exact rectangles
// are not fixed here.
struct Case {
    const char* name;
    std::vector<Box> boxes;
    std::size_t most_rects;
    long most_pixels;  // covered, at most
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr int kW = 1080, kH = 1920;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Scatters 200 boxes of 40 x 30 by multiplying and wrapping, so each run marks the same places:
// box 3 starts at 1191 % 1000 = 191 and 2733 % 1850 = 883. No corner can pass 1039 by 1879, which
// keeps the crowd inside the frame.
std::vector<Box> crowd() {
    std::vector<Box> out;
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>((i * 397) % 1000), y = static_cast<float>((i * 911) % 1850);
        out.push_back({x, y, x + 40.0f, y + 30.0f});
    }
    return out;
}

// The pixel limits leave room for outward rounding but not for a needless join: one rectangle
// around both boxes of two_far_apart would cover 940 x 1840 = 1,729,600 pixels against the 8,192
// allowed.
const Case kCases[] = {
    {"nothing", {}, 0, 0},
    {"one_box", {{100.5f, 200.0f, 180.0f, 260.0f}}, 1, 160L * 96},
    {"two_far_apart", {{10, 10, 20, 20}, {900, 1800, 950, 1850}}, 2, 2L * 64 * 64},
    {"edges", {{-50, -50, 5, 5}, {1070, 1910, 2000, 3000}}, 2, 2L * 32 * 32},
    {"outside", {{-100, -100, -2, -2}, {1200, 100, 1300, 200}}, 0, 0},
    {"not_finite", {{-kInf, -kInf, kInf, kInf}}, 1, static_cast<long>(kW) * kH},
    {"crowd", crowd(), eng::DamageRects::kMaxRects, static_cast<long>(kW) * kH},
};

class DamageRectsCases : public ::testing::TestWithParam<Case> {};

TEST_P(DamageRectsCases, CoverEveryMarkWithoutOverlap) {
    const Case& c = GetParam();
    eng::DamageRects damage;
    damage.reset(kW, kH);
    for (const Box& b : c.boxes) damage.mark(b.x0, b.y0, b.x1, b.y1);
    const std::vector<Rect> rects = damage.rects();
    EXPECT_EQ(damage.empty(), rects.empty());
    EXPECT_LE(rects.size(), c.most_rects);
    std::vector<int> cover(static_cast<std::size_t>(kW) * kH, 0);
    long pixels = 0;
    for (const Rect& r : rects) {
        // These end the test at once, since a rectangle outside the frame would index past the end
        // of `cover` below.
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_GT(r.width, 0);
        ASSERT_GT(r.height, 0);
        ASSERT_LE(r.x + r.width, kW);
        ASSERT_LE(r.y + r.height, kH);
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) ++cover[static_cast<std::size_t>(y) * kW + x];
        pixels += static_cast<long>(r.width) * r.height;
    }
    EXPECT_LE(pixels, c.most_pixels);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int n = cover[static_cast<std::size_t>(y) * kW + x];
            ASSERT_LE(n, 1) << "overlap at " << x << "," << y;
            // A pixel counts as marked when its centre lies in the box, edges included: in
            // one_box, column 100 has its centre at 100.5, right on x0, so it has to be covered.
            const auto inside = [&](const Box& b) {
                return static_cast<float>(x) + 0.5f >= b.x0 && static_cast<float>(x) + 0.5f <= b.x1 &&
                       static_cast<float>(y) + 0.5f >= b.y0 && static_cast<float>(y) + 0.5f <= b.y1;
            };
            // A covered pixel needs no look at the boxes; extra cover is held down by the pixel
            // limit alone.
            if (n > 0) continue;
            for (const Box& b : c.boxes) {
                ASSERT_FALSE(inside(b)) << "uncovered mark at " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Marks, DamageRectsCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

TEST(DamageRects, MarkAllCoversTheFrameAndResetForgets) {
    eng::DamageRects damage;
    damage.reset(100, 50);
    damage.mark_all();
    EXPECT_EQ(damage.rects(), (std::vector<Rect>{{0, 0, 100, 50}}));
    // A second reset to the same size must still drop what mark_all left.
    damage.reset(100, 50);
    EXPECT_TRUE(damage.empty());
    EXPECT_TRUE(damage.rects().empty());
}

}  // namespace
