#include "apps/pounce/desktop/draw_threads.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawThreads, OneThreadForASmallFrameAllForALargeOne) {
    struct Case {
        eng::Screen frame;
        int most, threads;
    };
    const Case cases[] = {
        {{540, 960}, 8, 1},      // the window's first size
        {{800, 819}, 8, 1},      // just within one thread's share
        {{800, 820}, 8, 8},      // just past it
        {{1080, 1920}, 8, 8},    // a phone's screen
        {{1080, 1920}, 1, 1},    // a machine without threads
        {{16384, 16384}, 4, 4},  // the largest window, counted without overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(pounce::draw_threads_for(c.frame, c.most), c.threads) << c.frame.width << "x" << c.frame.height;
}

}  // namespace
