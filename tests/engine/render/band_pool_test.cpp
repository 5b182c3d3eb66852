#include "engine/render/band_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>

namespace {

// Too little memory for a huge frame threw std::bad_alloc on a drawing thread, which ended the
// window with "terminate called". The first failure reaches the caller once every band is done, and
// the pool draws the next frame as before.
TEST(BandPool, ABandThatThrowsFailsTheRunOnTheCallersThread) {
    eng::BandPool pool(4);
    std::atomic<int> ran{0};
    EXPECT_THROW(pool.run(16,
                          [&](int band) {
                              ++ran;
                              if (band % 5 == 3) throw std::bad_alloc();
                          }),
                 std::bad_alloc);
    EXPECT_EQ(ran, 16);
    ran = 0;
    pool.run(16, [&](int) { ++ran; });
    EXPECT_EQ(ran, 16);
}

}  // namespace
