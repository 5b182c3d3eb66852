/*
 * Tests four small components, each alone on a node in a bare test world: a frame-rate label, a
 * slow spin, an endless shake and a delayed removal. Each gets its time from the steps of the
 * world, so the tests change the step length or the clock's time scale and then read the label,
 * the rotation or whether the node still exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/shaker.h"
#include "engine/ui/label.h"
#include "game/play_ui/CheckFPS_manager.h"
#include "game/play_ui/DestroyMe.h"
#include "game/play_ui/Shakeloop_tween.h"
#include "game/play_ui/SpinPlanet.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vec3;

// The member order matters: the node is created in tw, and the label on the node, before the
// constructor body links them.
struct ReadOut {
    test::TestWorld tw;
    eng::Node& node = tw.world->create("label_fps");
    eng::Label& label = node.add<eng::Label>();

    ReadOut() { node.add<CheckFPS_manager>().label_fps = &label; }
};

TEST(CheckFPS, StartsTenTimesTooHighThenSettlesJustAboveTheTrueRate) {
    struct Case {
        float frame_time;
        const char* first;
        const char* settled;
    };
    // The first text fits an average that has taken in a tenth of the frame time: 1 / (0.1 / 60) =
    // 600. Later it stops slightly short of 1/60 s, so the rate lies just above 60 and shows as
    // 61.
    for (const Case& c : {Case{1.0f / 60.0f, "600", "61"}, Case{1.0f / 30.0f, "300", "31"}}) {
        ReadOut r;
        r.tw.step(c.frame_time);
        EXPECT_EQ(r.label.text(), c.first);
        r.tw.steps(300, c.frame_time);
        EXPECT_EQ(r.label.text(), c.settled) << "single precision never quite reaches the frame time";
    }
}

TEST(CheckFPS, APausedClockShowsInfinityInsteadOfANumber) {
    ReadOut r;
    r.tw.platform.clock.time_scale = 0.0f;
    r.tw.step();
    EXPECT_EQ(r.label.text(), "inf");
}

TEST(SpinPlanet, TurnsFourDegreesASecondAboutItsOwnUpAxis) {
    test::TestWorld tw;
    eng::Node& tilted = tw.world->create("tilted");
    tilted.set_local_euler({30, 0, 20});
    eng::Node& planet = tilted.add_child("planet");
    planet.set_local_euler({0, 10, 45});
    planet.add<SpinPlanet>();
    const Vec3 up = planet.up();
    const Vec3 forward = planet.forward();
    tw.steps(60);
    EXPECT_NEAR(glm::distance(planet.up(), up), 0.0f, 1e-4f) << "its own up axis stays put";
    // Rounding can lift the dot product slightly above 1, where acos would give NaN, hence the
    // clamp.
    const float turned = glm::degrees(std::acos(glm::clamp(glm::dot(planet.forward(), forward), -1.0f, 1.0f)));
    EXPECT_NEAR(turned, 4.0f, 0.05f);
    // With the first second this makes 90 s, and 90 * 4 = 360 degrees.
    tw.steps(60 * 89);
    EXPECT_NEAR(glm::distance(planet.forward(), forward), 0.0f, 2e-3f) << "a full turn in 90 s";
}

TEST(Shakeloop, ShakesForTheLifeOfTheNodeAndPausedTimePostponesDestroyMe) {
    test::TestWorld tw;
    eng::Node& leaf = tw.world->create("leaf");
    leaf.add<Shakeloop_tween>().shake_amount = {0, 0, 5};
    leaf.add<DestroyMe>().delayTime = 200.0f;
    tw.steps(60 * 100, 1.0f / 60.0f);
    EXPECT_TRUE(tw.world->shakes().any_running(leaf)) << "still shaking after 100 s";
    EXPECT_NE(leaf.local_euler().z, 0.0f);
    // The reference is needed because leaf itself may not be used once the node has been
    // destroyed.
    eng::Ref<eng::Node> ref(&leaf);
    tw.platform.clock.time_scale = 0.0f;
    tw.steps(60 * 200);
    EXPECT_TRUE(ref) << "paused game time does not count";
    tw.platform.clock.time_scale = 1.0f;
    // 100 s before the pause and 101 s after it make 201 s of game time, just past the delay of
    // 200.
    tw.steps(60 * 101);
    EXPECT_FALSE(ref);
    // The node is gone, so it cannot be asked about; no shake outlives it.
    EXPECT_EQ(tw.world->shakes().count(), 0u);
}

}  // namespace
