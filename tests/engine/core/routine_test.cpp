/*
 * Drives coroutines through the world's frames and checks when their waits end, what cuts them
 * short and what is left in the scheduler. Waiter supplies small routines that leave traces in
 * resumed, steps and finished, and the tests read those after stepping the world. A routine begins
 * either inside frame 0, when start() calls first, or at once through start_routine before any
 * step. The choice matters to the counts, because a wait begun inside a frame first resumes in a
 * later one.
 */
#include <gtest/gtest.h>

#include "engine/core/scheduler.h"
#include "engine/device/log.h"
#include "engine/time/clock.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Routine;

class Waiter : public eng::Behaviour<Waiter> {
public:
    static constexpr std::string_view kType = "Waiter";
    std::vector<std::uint64_t> resumed;  // frame numbers
    int steps = 0;
    bool finished = false;
    // Started from start(), i.e. inside frame 0, as game code starts its routines.
    std::function<Routine()> first;

    // The routine is created here and not in the test body, so it runs up to its first wait inside
    // the frame. Tests that call start_routine themselves leave first empty.
    void start() override {
        if (first) start_routine(first());
    }

    Routine scaled(double s) {
        co_await eng::wait_seconds(s);
        resumed.push_back(world().clock().frame);
        finished = true;
    }
    Routine real(double s) {
        co_await eng::wait_realtime(s);
        resumed.push_back(world().clock().frame);
        finished = true;
    }
    // Leaves one entry per wait, so n waits give n entries and the routine ends in the same frame
    // as the last of them.
    Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await eng::next_frame();
            resumed.push_back(world().clock().frame);
        }
        finished = true;
    }
    Routine self_destroy() {
        ++steps;
        world().destroy(node());
        // This writes to the component after its node was destroyed, which works because the
        // memory is kept until the end of the frame.
        ++steps;  // runs on to the next wait
        co_await eng::next_frame();
        ++steps;  // never reached
    }
    Routine parent() {
        co_await frames(2);
        // The 1000 sets the parent's own entry apart from the frame numbers its child has put in
        // the same list.
        resumed.push_back(1000 + world().clock().frame);
    }
    Routine count_step() {
        ++steps;
        co_return;
    }
    Routine parent_of_instant() {
        co_await count_step();
        ++steps;
        co_await eng::next_frame();
    }
    Routine throws() {
        // Waiting first makes the error arise when the scheduler resumes the routine, not inside
        // the start_routine call.
        co_await eng::next_frame();
        eng::Ref<Node> none;
        (void)none->name();
        finished = true;
    }
};

struct RoutineTest : ::testing::Test {
    // The world has to be declared first: members are built in order, and node and w are
    // references into it.
    test::TestWorld tw;
    Node& node = tw.world->create("n");
    Waiter& w = node.add<Waiter>();
};

TEST_F(RoutineTest, OneSecondScaledWaitEndsOnTheSixtiethFrameAfter) {
    w.first = [this] { return w.scaled(1.0); };
    tw.step();     // frame 0
    tw.steps(59);  // frames 1..59
    EXPECT_FALSE(w.finished);
    tw.step();  // frame 60
    ASSERT_TRUE(w.finished);
    EXPECT_EQ(w.resumed, (std::vector<std::uint64_t>{60}));
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsButNotRealOnes) {
    tw.platform.clock.time_scale = 0.0f;
    auto& r = node.add<Waiter>();
    // Both waits ask for 0.5 s, which is 30 default steps. With the scale at zero, 600 more steps
    // add nothing to the scaled wait, and it still needs its full 30 once the scale returns to 1.
    w.start_routine(w.scaled(0.5));
    r.start_routine(r.real(0.5));
    tw.steps(30);
    EXPECT_TRUE(r.finished);
    EXPECT_FALSE(w.finished);
    tw.steps(600);
    EXPECT_FALSE(w.finished);
    tw.platform.clock.time_scale = 1.0f;
    tw.steps(30);
    EXPECT_TRUE(w.finished);
}

// A starved window (5 frames a second, each step capped at 0.1 s) counted half the time that passed:
// a 5-minute play took 507 s of wall clock. Real waits follow the time that passed; the game's
// motion, scaled waits included, keeps the capped step.
TEST_F(RoutineTest, RealWaitsFollowTheTimePassedWhileTheStepIsCapped) {
    auto& r = node.add<Waiter>();
    w.start_routine(w.scaled(1.0));
    r.start_routine(r.real(1.0));
    // Advances the clock by hand, because the capped step of 0.1 s and the 0.2 s that passed have
    // to be given separately.
    const auto starved = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            tw.platform.clock.frame = tw.frames++;
            tw.platform.clock.advance(0.1f, 0.2);
            tw.world->frame();
        }
    };
    // Four frames make 0.8 s of real time and the fifth completes the second. The scaled wait has
    // then seen 5 * 0.1 = 0.5 s and needs five more.
    starved(4);
    EXPECT_FALSE(r.finished);
    starved(1);
    EXPECT_TRUE(r.finished) << "five frames of 0.2 s";
    EXPECT_FALSE(w.finished);
    starved(5);
    EXPECT_TRUE(w.finished) << "ten capped steps of 0.1 s";
    EXPECT_DOUBLE_EQ(tw.platform.clock.real_time, 2.0);
    EXPECT_FLOAT_EQ(tw.platform.clock.real_delta, 0.1f);
}

TEST_F(RoutineTest, StartingRunsToTheFirstWaitAndNextFrameResumesOncePerFrame) {
    w.first = [this] { return w.frames(3); };
    tw.step();  // frame 0
    EXPECT_TRUE(w.resumed.empty());
    tw.steps(3);
    EXPECT_EQ(w.resumed, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_TRUE(w.finished);
    EXPECT_EQ(tw.world->scheduler().count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDestroysItsHostRunsToItsNextWaitAndEnds) {
    w.start_routine(w.self_destroy());
    // Both increments have happened before any frame ran, which shows that start_routine runs the
    // body directly up to its first wait.
    EXPECT_EQ(w.steps, 2);
    EXPECT_EQ(tw.world->scheduler().count(), 0u);
    tw.steps(3);
    EXPECT_EQ(tw.world->live_node_count(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutines) {
    w.first = [this] { return w.frames(100); };
    tw.steps(3);
    node.set_active(false);
    // Switching the node back on must not revive the routine. Frames 0 to 2 gave two entries, for
    // frames 1 and 2, and five more frames add none.
    node.set_active(true);
    tw.steps(5);
    EXPECT_EQ(w.resumed.size(), 2u);

    auto& other = tw.world->create("m").add<Waiter>();
    other.start_routine(other.frames(100));
    tw.world->destroy(other.node());
    tw.steps(2);
    EXPECT_EQ(tw.world->scheduler().count(), 0u);
}

TEST_F(RoutineTest, SceneUnloadEndsRoutinesOfTheSceneLeft) {
    // The new scene's loader does nothing, so a count of zero can be put down to the routine of
    // the scene that was left.
    tw.world->register_scene("next", [](eng::World&) {});
    w.start_routine(w.frames(100));
    tw.world->load_scene("next");
    tw.step();
    EXPECT_EQ(tw.world->scheduler().count(), 0u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    w.first = [this] { return w.parent(); };
    tw.step();  // frame 0
    tw.steps(4);
    ASSERT_EQ(w.resumed.size(), 3u);
    EXPECT_EQ(w.resumed[0], 1u);
    EXPECT_EQ(w.resumed[1], 2u);
    EXPECT_GE(w.resumed[2], 1002u);
}

TEST_F(RoutineTest, AwaitingRoutineGoesOnInTheFrameItsChildEndsOrAtOnceIfItNeverWaits) {
    w.first = [this] { return w.parent(); };
    tw.steps(4);
    // The child's second wait ends in frame 2 and the parent goes on in that same frame, hence
    // 1002 and not 1003.
    EXPECT_EQ(w.resumed, (std::vector<std::uint64_t>{1, 2, 1002}));

    w.start_routine(w.parent_of_instant());
    // One step comes from the child and one from the parent after it, both within the
    // start_routine call.
    EXPECT_EQ(w.steps, 2) << "no frame lost on a child that ends without waiting";
}

TEST_F(RoutineTest, ErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
    w.start_routine(w.throws());
    // The second routine lives on the same node, so its finishing shows that the error ended
    // neither the frame nor the node's other routines.
    auto& ok = node.add<Waiter>();
    ok.start_routine(ok.frames(2));
    tw.steps(3);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::error, "missing"));
    EXPECT_FALSE(w.finished);
    EXPECT_TRUE(ok.finished);
}

}  // namespace
