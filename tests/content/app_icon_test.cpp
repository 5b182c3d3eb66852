// The icon's two shapes: what a home screen may cut away is plain ground, and the round one shows
// nothing outside its disc.
#include "content/pictures/app_icon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

constexpr eng::Rgba8 kGround{46, 94, 58, 255};

struct IconCase {
    content::IconShape shape;
    int size;
    // Beyond this share of the side from the centre a pixel is ground (maskable) or clear (round).
    float kept_radius;
};

void PrintTo(const IconCase& c, std::ostream* os) {
    *os << (c.shape == content::IconShape::maskable ? "maskable " : "round ") << c.size;
}

class AppIcon : public testing::TestWithParam<IconCase> {};

TEST_P(AppIcon, OnlyGroundOrNothingOutsideWhatEveryShapeKeeps) {
    const IconCase& c = GetParam();
    const eng::Image icon = content::app_icon(c.size, c.shape);
    ASSERT_EQ(icon.width(), c.size);
    ASSERT_EQ(icon.height(), c.size);
    const float centre = 0.5f * static_cast<float>(c.size);
    // One pixel of slack for the edge's smoothing.
    const float kept = c.kept_radius * static_cast<float>(c.size) + 1.0f;
    int outside = 0, ladybug = 0;
    for (int y = 0; y < c.size; ++y)
        for (int x = 0; x < c.size; ++x) {
            const eng::Rgba8 p = icon.at(x, y);
            const float r = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            const bool plain = c.shape == content::IconShape::maskable ? p == kGround : p.a == 0;
            if (r > kept && !plain) ++outside;
            // The ladybug's red shell.
            if (p.r > 150 && p.g < 90) ++ladybug;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(ladybug, c.size * c.size / 50);
    if (c.shape == content::IconShape::maskable) {
        EXPECT_EQ(icon.at(0, 0), kGround);
        EXPECT_EQ(icon.at(c.size - 1, c.size - 1), kGround);
    } else {
        EXPECT_EQ(icon.at(0, 0).a, 0);
        EXPECT_EQ(icon.at(c.size - 1, 0).a, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AppIcon,
                         testing::Values(IconCase{content::IconShape::maskable, 192, 0.4f},
                                         IconCase{content::IconShape::maskable, 512, 0.4f},
                                         IconCase{content::IconShape::round, 48, 0.5f},
                                         IconCase{content::IconShape::round, 512, 0.5f}));

}  // namespace
