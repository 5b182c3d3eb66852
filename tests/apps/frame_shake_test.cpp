/*
 * Steps a shake through 0.2 s of frames on a screen 540 wide and checks that it rests before the
 * start, moves while it lasts and rests again.
 */
#include "apps/pounce/desktop/frame_shake.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(FrameShake, ABriefShakeThatDiesAway) {
    pounce::FrameShake shake;
    EXPECT_EQ(shake.offset(540).x, 0);
    EXPECT_EQ(shake.offset(540).y, 0);
    shake.start();
    int moved = 0;
    int widest = 0;
    for (int frame = 0; frame < 12; ++frame) {  // 0.2 s at 60 fps
        const pounce::ShakeOffset o = shake.offset(540);
        if (o.x != 0 || o.y != 0) ++moved;
        widest = std::max({widest, std::abs(o.x), std::abs(o.y)});
        shake.advance(1.0f / 60.0f);
    }
    // Two of the twelve frames may fall on a zero offset.
    EXPECT_GE(moved, 10);
    EXPECT_GE(widest, 5);   // plainly visible
    // 2.5 % of 540 is 13.5, rounded up.
    EXPECT_LE(widest, 14);  // within 2.5 % of the screen
    const pounce::ShakeOffset after = shake.offset(540);
    EXPECT_EQ(after.x, 0);
    EXPECT_EQ(after.y, 0);
}

}  // namespace
