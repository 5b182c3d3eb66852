/*
 * Checks that a horizontal position becomes a pan from -1 to 1, held at the ends beyond the screen
 * edges, and 0 for a zero width or NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/screen_pan.h"

namespace {

TEST(ScreenPan, RunsFromTheLeftEdgeToTheRight) {
    struct Case {
        float x;
        int width;
        float pan;
    };
    // A quarter of the way across, 270 of 1080, gives 2 * 0.25 - 1 = -0.5.
    for (const Case c : {Case{0, 1080, -1}, Case{540, 1080, 0}, Case{1080, 1080, 1}, Case{270, 1080, -0.5f},
                         Case{-300, 1080, -1}, Case{5000, 1080, 1}, Case{100, 0, 0}, Case{NAN, 1080, 0}})
        EXPECT_FLOAT_EQ(eng::screen_pan(c.x, c.width), c.pan) << c.x << " of " << c.width;
}

}  // namespace
