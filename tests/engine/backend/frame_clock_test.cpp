#include "engine/backend/desktop/frame_clock.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// A stall moves the game at most kMaxStep, yet counts whole as time passed (a starved window's play
// took 507 s for its 5 minutes); after restart, the time since the last tick is not counted (a page
// out of sight plays nothing).
TEST(FrameClock, AStallCountsWholeAsTimePassedButMovesTheGameByTheCappedStep) {
    eng::FrameClock clock;
    clock.tick();
    SDL_Delay(250);
    EXPECT_FLOAT_EQ(clock.tick(), static_cast<float>(eng::FrameClock::kMaxStep));
    EXPECT_GE(clock.elapsed(), 0.25);
    SDL_Delay(250);
    clock.restart();
    clock.tick();
    EXPECT_LT(clock.elapsed(), 0.2);
}

}  // namespace
