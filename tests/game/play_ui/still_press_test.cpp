/*
 * Feeds made-up touch and mouse input to Still_press, one frame at a time, and checks on which
 * frame a press counts as held. Each case is a function from the frame number to that frame's
 * input, together with the frame expected to count or -1. One test body runs them all over three
 * seconds, with time derived from the frame number, so the results don't depend on a real clock.
 */
#include "game/play_ui/Still_press.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The radius is 4% of the width, so the distances in the cases below hold only for this width.
constexpr float kWidth = 1000.0f;  // the radius is 40 px
constexpr int kFps = 60;

// The input of frame `f`; the target is the left tenth of the screen.
struct HoldCase {
    std::string name;
    std::function<eng::Input(int f)> input;
    // Calls cancel() once on frame 0, before held() has been given the input of the landing.
    bool cancel_on_landing;
    int fires_at;  // the frame it counts on, or -1
};

eng::Input touch_at(eng::Vec2 p, int finger = 0) {
    eng::Input in;
    in.touches.push_back({finger, p});
    return in;
}

class StillPress : public ::testing::TestWithParam<HoldCase> {};

TEST_P(StillPress, CountsOnlyAPressHeldStillOnTheTarget) {
    const HoldCase& c = GetParam();
    Still_press press;
    int fired_at = -1, fired = 0;
    // Three seconds are long enough for a press to count a second or third time if it were not
    // limited to once.
    for (int f = 0; f < 3 * kFps; ++f) {
        if (c.cancel_on_landing && f == 0) press.cancel();
        const bool on =
            press.held(c.input(f), f / static_cast<double>(kFps), kWidth, [](eng::Vec2 p) { return p.x < 100.0f; });
        // The counter goes up on each frame that reports a hold, but only the first such frame is
        // kept.
        if (on && fired++ == 0) fired_at = f;
    }
    EXPECT_EQ(fired_at, c.fires_at);
    EXPECT_LE(fired, 1) << "once a press";
}

INSTANTIATE_TEST_SUITE_P(Presses, StillPress,
                         ::testing::Values(HoldCase{"HeldStillForASecond",
                                                    [](int) {
                                                        // The finger lands on frame 0, so frame 60 is the
                                                        // first one a full second later.
                                                        return touch_at({50, 50});
                                                    },
                                                    false, kFps},
                                           HoldCase{"AWobbleWithinTheRadius",
                                                    [](int f) {
                                                        // The finger jumps between x 50 and 80; 30 px is
                                                        // inside the radius, so the hold goes on as if it
                                                        // were still.
                                                        return touch_at({50.0f + (f % 2) * 30.0f, 50});
                                                    },
                                                    false, kFps},
                                           HoldCase{"LiftedJustBefore",
                                                    [](int f) {
                                                        // The last touch is on frame 58 and the lift on
                                                        // frame 59, one frame before the press would count.
                                                        return f < kFps - 1 ? touch_at({50, 50}) : eng::Input{};
                                                    },
                                                    false, -1},
                                           HoldCase{"SlidOffTheSpot",
                                                    [](int f) {
                                                        // At 2 px a frame the finger is 40 px away on frame
                                                        // 20 and beyond the radius from 21 on, long before
                                                        // the second is over.
                                                        return touch_at({50.0f + 2.0f * f, 50});
                                                    },
                                                    false, -1},
                                           HoldCase{"LandedBesideThenSlidOn",
                                                    [](int f) {
                                                        // It lands at 150, outside the target, and rests on
                                                        // the target from frame 10. That is more than two
                                                        // seconds, yet the press doesn't count, because the
                                                        // landing place decides.
                                                        return touch_at({f < 10 ? 150.0f : 50.0f, 50});
                                                    },
                                                    false, -1},
                                           HoldCase{"ASecondFingerOnTheTargetWhileTheFirstSlidOff",
                                                    [](int f) {
                                                        // The first finger leaves on frame 5 but stays on
                                                        // the screen. The second lands on frame 10 and is
                                                        // timed from its own landing, so it counts on frame
                                                        // 70 in spite of the other.
                                                        eng::Input in = touch_at({f < 5 ? 50.0f : 300.0f, 50});
                                                        if (f >= 10) in.touches.push_back({1, {60, 60}});
                                                        return in;
                                                    },
                                                    false, 10 + kFps},
                                           HoldCase{"TapsOfAPawEveryThirdFrame",
                                                    [](int f) {
                                                        // Each tap lasts one frame and has a new finger id,
                                                        // so there is never a single press that lasts.
                                                        return f % 3 == 0 ? touch_at({50, 50}, f) : eng::Input{};
                                                    },
                                                    false, -1},
                                           HoldCase{"CancelledAsItLands",
                                                    [](int) {
                                                        // The finger stays down for all three seconds, so a
                                                        // cancelled press must not start counting afresh
                                                        // while it is held.
                                                        return touch_at({50, 50});
                                                    },
                                                    true, -1},
                                           HoldCase{"TheMouseHeldStill",
                                                    [](int f) {
                                                        eng::Input in;
                                                        // The button goes down on the first frame only,
                                                        // which marks the landing; after that only
                                                        // mouse_held tells that the press goes on.
                                                        in.mouse_down = f == 0;
                                                        in.mouse_held = true;
                                                        in.mouse_position = {50, 50};
                                                        return in;
                                                    },
                                                    false, kFps}),
                         [](const auto& p) { return p.param.name; });

}  // namespace
