/*
 * Runs tweens, shakes and additive moves on a node, steps the world's time and checks the values
 * they leave behind. Starting a tween does not fix its start value: that is read at the first
 * advance, later steps move towards the target, and a tween that has run out leaves the count.
 * Tweens of the same property are applied in the order they were started, so the last one decides
 * the result unless their axes keep them apart.
 */
#include <gtest/gtest.h>

#include "engine/core/shaker.h"
#include "engine/core/tweener.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::TweenProperty;
using eng::Vec3;

// tw is declared ahead of n and tweens because both references are taken from its world.
struct TweenTest : ::testing::Test {
    test::TestWorld tw;
    Node& n = tw.world->create("n");
    eng::Tweener& tweens = tw.world->tweens();
};

TEST_F(TweenTest, StartValueIsTakenAtTheFirstAdvance) {
    tweens.start(n, TweenProperty::local_position, {10, 0, 0}, 1.0f, eng::Ease::linear);
    n.set_local_position({5, 0, 0});  // after the call, before the first advance
    tw.step(0.5f);
    // Half way from 5 to 10 is 7.5. A start value taken at the call would have been 0 and given 5.
    EXPECT_NEAR(n.local_position().x, 7.5f, 1e-4f);
    tw.step(0.5f);
    EXPECT_FLOAT_EQ(n.local_position().x, 10.0f);
    EXPECT_FALSE(tweens.any_running(n));
}

TEST_F(TweenTest, SingleAxisTweensOfOneNodeCombine) {
    tweens.start(n, TweenProperty::local_position, {3, 0, 0}, 1.0f, eng::Ease::out_sine, eng::axes::x);
    // This tween ends after 0.5 s while the other runs on for another half. The x tween must leave
    // y at 4 in that time, although its own target holds a 0 there.
    tweens.start(n, TweenProperty::local_position, {0, 4, 0}, 0.5f, eng::Ease::linear, eng::axes::y);
    tw.steps(60);
    EXPECT_FLOAT_EQ(n.local_position().x, 3.0f);
    EXPECT_FLOAT_EQ(n.local_position().y, 4.0f);
}

TEST_F(TweenTest, SeekMovesOnlyThatNodesTweensAlongTheirRun) {
    Node& other = tw.world->create("o");
    tweens.start(n, TweenProperty::local_position, {8, 0, 0}, 2.0f, eng::Ease::linear);
    tweens.start(other, TweenProperty::local_position, {8, 0, 0}, 2.0f, eng::Ease::linear);
    // Puts n at 1.5 s of its 2 s run. After 0.25 s more it is at 1.75 / 2 * 8 = 7, while the other
    // node is at 0.25 / 2 * 8 = 1.
    tweens.seek(n, 1.5f);
    tw.step(0.25f);
    EXPECT_FLOAT_EQ(n.local_position().x, 7.0f);
    EXPECT_FLOAT_EQ(other.local_position().x, 1.0f);
    tw.step(0.25f);
    EXPECT_FALSE(tweens.any_running(n));
    EXPECT_TRUE(tweens.any_running(other));
    tweens.seek(n, 0.5f);  // nothing left to move
    tw.step(0.25f);
    EXPECT_FLOAT_EQ(n.local_position().x, 8.0f);
}

TEST_F(TweenTest, CancelStopsEveryTweenOfTheNodeWhereItIs) {
    Node& other = tw.world->create("o");
    tweens.start(n, TweenProperty::local_scale, {2, 2, 2}, 1.0f, eng::Ease::linear);
    tweens.start(n, TweenProperty::euler, {0, 90, 0}, 1.0f, eng::Ease::linear);
    tweens.start(other, TweenProperty::position, {0, 1, 0}, 1.0f, eng::Ease::linear);
    tw.steps(30);
    EXPECT_TRUE(tweens.any_running(n));
    tweens.cancel(n);
    EXPECT_FALSE(tweens.any_running(n));
    // Taken after the cancel and partway through the run, then compared exactly: cancelling
    // neither jumps to the target nor goes back to the start.
    const Vec3 held = n.local_scale();
    tw.steps(60);
    EXPECT_EQ(n.local_scale(), held);
    EXPECT_FLOAT_EQ(other.position().y, 1.0f);
}

TEST_F(TweenTest, LaterStartsWinAndCountsHoldWhileEndedTweensAreCleared) {
    Node& other = tw.world->create("o");
    tweens.start(other, TweenProperty::local_scale, {3, 3, 3}, 1.0f, eng::Ease::linear);
    // The nine tweens last 0.01 s, so the single 0.25 s step finishes all of them at once and
    // makes the order of their final writes visible.
    for (int i = 1; i <= 9; ++i)
        tweens.start(n, TweenProperty::local_position, {static_cast<float>(i), 0, 0}, 0.01f, eng::Ease::linear);
    EXPECT_EQ(tweens.count(), 10u);
    tw.step(0.25f);
    EXPECT_EQ(n.local_position().x, 9.0f) << "the last started writes last";
    EXPECT_EQ(tweens.count(), 1u);
    tweens.start(n, TweenProperty::local_position, {1, 0, 0}, 0.5f, eng::Ease::linear);
    tweens.start(n, TweenProperty::local_position, {2, 0, 0}, 0.5f, eng::Ease::linear);
    EXPECT_EQ(tweens.count(), 3u);
    tw.step(0.25f);
    // This tween is at 0.5 s of 1 s by now, so the scale is 1 + 2 * 0.5 = 2; clearing the nine
    // ended tweens did not disturb its run.
    EXPECT_NEAR(other.local_scale().x, 2.0f, 1e-5f);
    // The second starts where the first left the node this frame (5), and writes last.
    EXPECT_NEAR(n.local_position().x, 3.5f, 1e-5f);
    tweens.cancel(n);
    EXPECT_EQ(tweens.count(), 1u);
    // Takes the remaining tween from 0.5 s to 1.25 s, past its end, where it must stand exactly on
    // its target.
    tw.steps(3, 0.25f);
    EXPECT_EQ(other.local_scale().x, 3.0f);
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_EQ(n.local_position().x, 3.5f);
}

TEST_F(TweenTest, TweenOfADestroyedNodeIsDropped) {
    tweens.start(n, TweenProperty::local_position, {1, 0, 0}, 1.0f, eng::Ease::linear);
    // Destroyed before the first advance, so the tween has not yet read a start value when its
    // node is gone.
    tw.world->destroy(n);
    tw.steps(2);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, TweenOfANodeFreedAfterItsAdvanceMovesNoNewNode) {
    // Freed at the end of the frame, after the tweens advanced: the memory may hold a new node
    // by the next advance, which must find the tween's node gone rather than write there.
    tweens.start(n, TweenProperty::local_position, {1, 0, 0}, 1.0f, eng::Ease::linear);
    tw.world->destroy_at_frame_end(n);
    tw.step();
    Node& next = tw.world->create("next");
    tweens.cancel(next);
    tw.step();
    EXPECT_EQ(next.local_position(), Vec3(0.0f));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, ShakesAreVisibleAndReturnTheNodeToItsPlacement) {
    n.set_local_scale({1, 1, 1});
    n.set_local_euler({0, 30, 0});
    tw.world->shakes().shake_scale(n, {0.25f, 0.25f, 0.25f}, 1.0f);
    tw.world->shakes().shake_rotation(n, {10, 10, 10}, 1.0f);
    float biggest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        tw.step();
        // Keeps the largest deviation over 30 frames, since a single sample could fall on a moment
        // when the shake passes through the resting scale.
        biggest = std::max(biggest, std::abs(n.local_scale().x - 1.0f));
    }
    EXPECT_GT(biggest, 0.05f);
    // Together with the loop this makes 70 frames, more than the one second both shakes last.
    tw.steps(40);
    EXPECT_NEAR(n.local_scale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(n.local_euler().y, 30.0f, 1e-3f);
}

TEST_F(TweenTest, AdditiveMoveFollowsTheNodesOwnAxesAndAddsToOtherMotion) {
    n.set_local_euler({0, 90, 0});  // own forward is world +X
    tw.world->shakes().move_by(n, {0, 0, 2}, 1.0f, eng::Ease::out_expo);
    // Limited to y, because a position tween on all axes would write over the x that the additive
    // move is building up.
    tweens.start(n, TweenProperty::position, {0, 5, 0}, 1.0f, eng::Ease::linear, eng::axes::y);
    // Goes one frame beyond the second, so both motions have run out. The 2 along the node's
    // forward then shows up as x, with z still at 0.
    tw.steps(61);
    EXPECT_NEAR(n.position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(n.position().y, 5.0f, 1e-3f);
    EXPECT_NEAR(n.position().z, 0.0f, 1e-3f);
}

}  // namespace
