/*
 * Checks how TweenScale drives a node's local scale over time: its repeat styles, scaled against
 * real time, jumping to the end, starting over and a zero length. The tests share one setup
 * growing from 1 to 3 and step the world in quarter seconds, so with the usual one second length
 * each frame changes the scale by 0.5.
 */
#include "engine/ui/tween_scale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/support/test_world.h"

namespace {

using eng::TweenRepeat;
using eng::TweenScale;
using eng::Vec3;

struct Scaled {
    test::TestWorld tw;
    // Declaration order matters here: the node comes from the world and the tween from the node,
    // so each must be initialised before the next.
    eng::Node& node = tw.world->create("Widget");
    TweenScale& tween = node.add<TweenScale>();

    explicit Scaled(TweenRepeat style, float duration = 1.0f) {
        tween.from = Vec3(1.0f);
        tween.to = Vec3(3.0f);
        tween.duration = duration;
        tween.style = style;
    }
};

struct StyleCase {
    TweenRepeat style;
    std::vector<float> x_each_quarter;  // scale.x after each 0.25 s frame
    bool enabled_at_end;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << "style " << static_cast<int>(c.style); }

class TweenScaleStyle : public testing::TestWithParam<StyleCase> {};

TEST_P(TweenScaleStyle, FollowsItsRepeatStyle) {
    const StyleCase& c = GetParam();
    Scaled s(c.style);
    for (std::size_t i = 0; i < c.x_each_quarter.size(); ++i) {
        s.tw.steps(1, 0.25f);
        EXPECT_FLOAT_EQ(s.node.local_scale().x, c.x_each_quarter[i]) << "after frame " << i + 1;
        EXPECT_FLOAT_EQ(s.node.local_scale().z, c.x_each_quarter[i]);
    }
    EXPECT_EQ(s.tween.enabled(), c.enabled_at_end);
}

// The styles part at the fourth frame, when the full second is reached: once stays at 3 and
// disables itself, loop wraps straight to 1 without showing 3, and ping_pong shows 3 and then
// walks back down.
INSTANTIATE_TEST_SUITE_P(
    Styles, TweenScaleStyle,
    testing::Values(StyleCase{TweenRepeat::once, {1.5f, 2.0f, 2.5f, 3.0f, 3.0f, 3.0f}, false},
                    StyleCase{TweenRepeat::loop, {1.5f, 2.0f, 2.5f, 1.0f, 1.5f, 2.0f}, true},
                    StyleCase{TweenRepeat::ping_pong, {1.5f, 2.0f, 2.5f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 1.5f}, true}));

TEST(TweenScale, ScaledTimeStopsWithTheTimeScaleRealTimeDoesNot) {
    Scaled scaled(TweenRepeat::once);
    scaled.tw.platform.clock.time_scale = 0.0f;
    scaled.tw.steps(2, 0.25f);
    EXPECT_FLOAT_EQ(scaled.node.local_scale().x, 1.0f);

    // A second world is used so that the real time tween starts fresh; half a second takes it
    // halfway, to 2.
    Scaled real(TweenRepeat::once);
    real.tween.ignore_time_scale = true;
    real.tw.platform.clock.time_scale = 0.0f;
    real.tw.steps(2, 0.25f);
    EXPECT_FLOAT_EQ(real.node.local_scale().x, 2.0f);
}

TEST(TweenScale, JumpToEndSetsTheEndScaleAndStops) {
    Scaled s(TweenRepeat::loop);
    s.tw.steps(1, 0.25f);
    s.tween.jump_to_end();
    EXPECT_EQ(s.node.local_scale(), Vec3(3.0f));
    EXPECT_FALSE(s.tween.enabled());
    // A loop would carry on from here, so the extra frames prove that the jump really ended it.
    s.tw.steps(2, 0.25f);
    EXPECT_EQ(s.node.local_scale(), Vec3(3.0f));
}

TEST(TweenScale, PlayForwardStartsOverFromTheStartAfterFinishing) {
    Scaled s(TweenRepeat::once);
    s.tw.steps(5, 0.25f);
    ASSERT_FALSE(s.tween.enabled());
    s.tween.play_forward();
    EXPECT_TRUE(s.tween.enabled());
    // The start scale must be there at once, before another frame runs.
    EXPECT_EQ(s.node.local_scale(), Vec3(1.0f));
    s.tw.steps(1, 0.25f);
    EXPECT_FLOAT_EQ(s.node.local_scale().x, 1.5f);
}

TEST(TweenScale, WithoutLengthEndsAtOnceWhateverTheStyle) {
    for (TweenRepeat style : {TweenRepeat::once, TweenRepeat::loop, TweenRepeat::ping_pong}) {
        // With no length there is nothing to repeat, so even loop and ping_pong must take the end
        // value and stop in the first frame.
        Scaled s(style, 0.0f);
        s.tw.steps(1, 0.25f);
        EXPECT_EQ(s.node.local_scale(), Vec3(3.0f));
        EXPECT_FALSE(s.tween.enabled());
    }
}

}  // namespace
