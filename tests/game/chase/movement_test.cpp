/*
 * Measures how creatures travel, turn, wait for each other and run from a paw. Each test builds
 * creatures through the fixture, whose manager runs the movement routine, then steps the world at
 * 60 frames a second and reads positions and headings. The routine spends its first two frames
 * starting up, so most tests step twice before they measure. Creatures share the static field
 * list, which is how a younger one finds an older one to wait for.
 */
#include <gtest/gtest.h>

#include <set>

#include <cmath>

#include "engine/core/world.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/One_obj_movement.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Vec3;

// Creatures set on a straight course with far-away targets, so motion is easy to measure.
struct MovementTest : ::testing::Test {
    MovementTest() { Statics::reset(); }
    ~MovementTest() override { Statics::reset(); }

    // Centre and end are the same node, so reaching the centre doesn't change the course unless a
    // test sets another end. A higher priority number means a younger creature, the one that gives
    // way. The routine starts last, once the targets and the list entry are in place.
    One_obj_manager& creature(Vec3 at, Vec3 target, int priority, bool flying = false) {
        Node& n = w.create("created_obj");
        n.set_tag("object");
        n.set_local_position(at);
        auto& mv = n.add<One_obj_movement>();
        mv.is_ignoreStoping_at_duplication = flying;
        auto& p = n.add<One_obj_manager>();
        p.move_priority = priority;
        Node& c = w.create("centre");
        c.set_local_position(target);
        p.target_center_pos = &c;
        p.target_end_pos = &c;
        Statics::arraylist_objs_in_field.emplace_back(&n);
        p.start_routine(mv.IEnum_operate_move());
        return p;
    }
    // Zero when facing +z and growing towards +x, so a quarter turn to the right is 1.5708.
    float yaw(const Node& n) const { return std::atan2(n.forward().x, n.forward().z); }

    test::TestWorld tw;
    eng::World& w = *tw.world;
};

TEST_F(MovementTest, SpeedFollowsTheAnimationSpeedOption) {
    // Speeds outside 1 to 5, here 0 and 9, run at weight 1. Weight 1 covers 15.88 * 0.5 = 7.94
    // units in 60 frames, and weight 0.5 covers 3.97.
    const std::pair<int, float> table[] = {{0, 1.0f}, {1, 0.5f}, {2, 0.75f}, {3, 1.0f},
                                           {4, 1.5f}, {5, 2.0f}, {9, 1.0f}};
    for (auto [speed, weight] : table) {
        Statics::anim_speed = speed;
        auto& p = creature({0, 0, 0}, {0, 0, 1000}, 0);
        tw.steps(2);  // the routine's two starting frames
        const float z0 = p.node().position().z;
        tw.steps(60);
        EXPECT_NEAR(p.node().position().z - z0, 15.88f * 0.5f * weight, 1e-3f) << "anim_speed " << speed;
        // The next creature starts from the same point, so this one has to leave the field first.
        w.destroy(p.node());
    }
}

TEST_F(MovementTest, TurningIsBoundedPerFrame) {
    auto& p = creature({0, 0, 0}, {1000, 0, 0}, 0);  // target straight to the right
    tw.steps(2);
    float before = yaw(p.node());
    for (int i = 0; i < 30; ++i) {
        tw.step();
        const float after = yaw(p.node());
        // The limit is 1.88 radians a second, about 0.031 a frame. A quarter turn takes about 50
        // frames, so these 30 all fall within the turn and the 60 after them finish it.
        EXPECT_LE(after - before, 1.88f / 60.0f + 1e-4f);
        before = after;
    }
    tw.steps(60);
    EXPECT_NEAR(yaw(p.node()), 1.5708f, 1e-2f) << "facing the target once the turn is done";
}

TEST_F(MovementTest, ArrivalSwitchesToTheEndPointAndSetsHeight) {
    auto& p = creature({0, 3, 0}, {0, 3, 5}, 0);
    Node& end = w.create("end");
    // The end lies higher than the start and the centre, both at 3, so the height shows that it is
    // taken over on arrival.
    end.set_local_position({0, 9.8f, 1000});
    p.target_end_pos = &end;
    auto* mv = p.node().get<One_obj_movement>();
    tw.steps(2);
    EXPECT_EQ(mv->movement_status, MOVEMENT_STATUS::GOING_TO_CENTER);
    tw.steps(30);
    EXPECT_EQ(mv->movement_status, MOVEMENT_STATUS::GOINT_TO_END);
    EXPECT_EQ(mv->current_target.get(), &end);
    EXPECT_FLOAT_EQ(p.node().local_position().y, 9.8f);
}

TEST_F(MovementTest, OnlyTheYoungerCrawlerWaitsAndOnlyAfterTheFirstFifthOfASecond) {
    auto& older = creature({0, 0, 0}, {0, 0, 1000}, 0);
    auto& younger = creature({0, 0, -1.0f}, {0, 0, 1000}, 1);
    auto* ym = younger.node().get<One_obj_movement>();
    tw.steps(2);
    tw.steps(10);  // 1/6 s: no check yet, both move
    EXPECT_FALSE(ym->is_having_to_wait);
    const float gap = older.node().position().z - younger.node().position().z;
    EXPECT_NEAR(gap, 1.0f, 1e-3f);
    // These bring the moving frames to 13, just past the 12 that make a fifth of a second.
    tw.steps(3);
    EXPECT_TRUE(ym->is_having_to_wait);
    EXPECT_FALSE(older.node().get<One_obj_movement>()->is_having_to_wait);
    tw.steps(30);
    const float trailing = older.node().position().z - younger.node().position().z;
    // At 7.94 units a second a frame covers about 0.13, so growing from 1.0 to between 1.3 and 1.6
    // means a wait of 3 or 4 frames. Standing still for all 30 would leave a gap of nearly 5.
    EXPECT_GT(trailing, 1.3f) << "the younger one let the older one go first";
    EXPECT_LT(trailing, 1.6f) << "and then follows it at its own speed";
}

TEST_F(MovementTest, FlyingObjectsNeverWait) {
    creature({0, 0, 0}, {0, 0, 1000}, 0);
    // Half the distance at which the crawler above had to wait, so only the flying flag keeps this
    // one going.
    auto& flyer = creature({0, 0, -0.5f}, {0, 0, 1000}, 1, true);
    tw.steps(60);
    EXPECT_FALSE(flyer.node().get<One_obj_movement>()->is_having_to_wait);
}

TEST_F(MovementTest, PausedObjectNeitherMovesNorTurns) {
    auto& p = creature({0, 0, 0}, {1000, 0, 0}, 0);
    // Two starting frames and three of turning, so the pause falls in the middle of a turn and
    // would show any turning that went on.
    tw.steps(5);
    p.is_pausing = true;
    const Vec3 pos = p.node().position();
    const Vec3 fwd = p.node().forward();
    tw.steps(30);
    EXPECT_EQ(p.node().position(), pos);
    EXPECT_EQ(p.node().forward(), fwd);
}

// Prey-like motion on a creature: only its pace and a short swerve from a paw are its own.
TEST_F(MovementTest, PreyMotionKeepsTheWaitRule) {
    auto& older = creature({0, 0, 0}, {0, 0, 1000}, 0);
    auto& younger = creature({0, 0, -1.0f}, {0, 0, 1000}, 1);
    older.node().get<One_obj_movement>()->prey.emplace(1, false);
    younger.node().get<One_obj_movement>()->prey.emplace(2, false);
    older.is_pausing = true;  // caught: it stays where it is
    // Lets the younger one come to its stop before its position is noted; from then on it must not
    // move at all for ten seconds.
    tw.steps(14);
    const Vec3 pos = younger.node().position();
    tw.steps(600);
    EXPECT_EQ(younger.node().position(), pos) << "no dart takes it past an older creature close by";
    // Shows that a dart did come up; without it the unchanged position would prove nothing about
    // darts.
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "prey dart"));
}

TEST_F(MovementTest, PreyMotionRunsFromAPawAndTurnsBackToItsRoute) {
    auto& p = creature({0, 0, 0}, {0, 0, 1000}, 0);
    auto& mv = *p.node().get<One_obj_movement>();
    mv.prey.emplace(4, false);
    tw.steps(2);
    // The vector is the direction to run in, away from the paw, and lies at right angles to the
    // route.
    mv.prey->startle({1, 0, 0});
    tw.steps(12);  // a fifth of a second
    // Twelve frames at the ordinary turning limit would give only about 0.38 radians, so the
    // escape turns faster than normal travel.
    EXPECT_NEAR(p.node().forward().x, 1.0f, 1e-4f) << "it faces away from the paw";
    const Vec3 fled = p.node().position();
    EXPECT_GT(fled.x, 0.0f);
    tw.steps(30);
    // Asks for 0.4 s at 15.88 units a second, less a tenth: about 5.7 units in 30 frames. A freeze
    // of 0.12 and a flight of 0.7 seconds last about 49 frames, so these 12 + 30 are still within
    // the flight.
    EXPECT_GT(p.node().position().x - fled.x, 0.4f * 15.88f * 0.5f * 2.0f * 0.9f) << "at twice its speed, straight on";
    EXPECT_NEAR(p.node().position().z, fled.z, 1e-3f);
    tw.steps(300);
    EXPECT_GT(p.node().forward().z, 0.99f) << "back on its way to its point";
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "prey freeze 0.12"));
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "prey flee 0.7"));
}

TEST_F(MovementTest, PreyMotionLiftsAFlyerAndSetsItDownAtItsOwnHeight) {
    auto& p = creature({0, 0, 0}, {0, 0, 1000}, 0, true);
    // The lift shows on this child, whose own height of 3.5 is where the flyer has to return after
    // the rise.
    Node& root = p.node().add_child("root");
    root.set_local_position({0, 3.5f, 0});
    auto& mv = *p.node().get<One_obj_movement>();
    mv.prey.emplace(4, true);
    tw.steps(2);
    mv.prey->startle({1, 0, 0});
    tw.steps(12);
    EXPECT_GT(root.local_position().y, 3.5f + 1.0f) << "climbing within a fifth of a second";
    tw.steps(30);
    EXPECT_FLOAT_EQ(root.local_position().y, 3.5f + Prey_motion::kRise);
    tw.steps(300);
    EXPECT_FLOAT_EQ(root.local_position().y, 3.5f);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "prey rise"));
}

}  // namespace
