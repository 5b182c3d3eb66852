/*
 * Follows a bird's visit frame by frame: it flies in, lands on the centre, hops and steers between
 * idle moves, flies off, and the scene loads again. Frames are counted from the load, which itself
 * runs frame 0, so the expected numbers rest on steps of 1/60 s. The arrival test builds a world
 * of its own for each seed, while the others use the fixture and watch the animator's values, the
 * manager's flags and the list of loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/shaker.h"
#include "engine/core/world.h"
#include "tests/game/birds/bird_fixture.h"

namespace {

using eng::Vec3;

class BirdVisit : public test::BirdFixture {};

TEST(BirdArrival, HeadingIsAWholeDegreeFrom88To187OrFromMinus87To0AndTheBirdStarts100UnitsBack) {
    bool seen_even_side = false;
    bool seen_odd_side = false;
    // The seeds are fixed, so the run repeats exactly; the two flags show after the loop that both
    // heading ranges came up.
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        test::BirdWorld run(seed);
        run.load();
        eng::Node& bird = run.bird();
        const float y = bird.local_euler().y;
        ASSERT_NEAR(y, std::round(y), 1e-3f) << "seed " << seed;
        int heading = static_cast<int>(std::lround(y));
        // A heading of -87 reads back as 273 and is turned into -87 again, while 187, the highest
        // of the other range, stays below 270 and is left alone.
        if (heading >= 270) heading -= 360;  // read back in [0, 360)
        ASSERT_TRUE((heading >= 88 && heading <= 187) || (heading >= -87 && heading <= 0)) << heading;
        (heading >= 88 ? seen_even_side : seen_odd_side) = true;

        // Frame 0 has already moved it 1/180 of the way in.
        const Vec3 back = bird.position() - run.center().position();
        // The bird also comes in from above, so the height is taken out here and checked on its
        // own below.
        const Vec3 flat(back.x, 0.0f, back.z);
        // After the first 1/180 of the way, about 99.44 of the 100 units remain, and about 47.73
        // of the 48 units of height.
        EXPECT_NEAR(glm::length(flat), 100.0f * 179.0f / 180.0f, 1e-2f);
        EXPECT_NEAR(glm::distance(glm::normalize(flat), -bird.forward()), 0.0f, 1e-4f) << "behind along its heading";
        EXPECT_NEAR(back.y, 48.0f * 179.0f / 180.0f, 1e-3f);
    }
    EXPECT_TRUE(seen_even_side);
    EXPECT_TRUE(seen_odd_side);
}

TEST_F(BirdVisit, LandsOnTheCentreOnFrame180AndStopsFlyingOnTheNext) {
    load();  // frame 0
    tw.steps(179);
    EXPECT_NE(bird().local_position(), center().local_position());
    EXPECT_TRUE(anim().get_bool("flying"));
    tw.step();  // frame 180: three seconds of 1/60 s steps have summed up
    EXPECT_EQ(bird().local_position(), center().local_position());
    // The flag still reads true in the frame of the landing and false one step later, which fixes
    // the order of the two.
    EXPECT_TRUE(anim().get_bool("flying"));
    tw.step();
    EXPECT_FALSE(anim().get_bool("flying"));
}

TEST_F(BirdVisit, FiveHopAndSteerCyclesWithIdlePairsThenTwoSecondsThenFliesOffAndReloads) {
    load();
    int hops = 0, steering_windows = 0, idle_pairs = 0;
    int last_clear = -1, took_off = -1;
    // The _was values hold the state of the previous frame, so a hop or an idle move counts once
    // however many frames it lasts. flying_was begins as true because the bird arrives in flight,
    // which must not count as taking off.
    bool hop_was = false, steering_was = false, idle_was = false, flying_was = true;
    std::vector<int> idle_on_frames;
    // The second load ends the loop; the limit of 4000 only stops a run in which the scene never
    // loads again.
    for (int frame = 1; loads.size() == 1 && frame < 4000; ++frame) {
        tw.step();
        // After the reload the bird and its animator belong to the next visit, and their values
        // would count as changes of this one.
        if (loads.size() > 1) break;
        const bool hop = anim().get_integer("hop") == 1;
        const bool steering = manager().is_rotating_to_center;
        const bool idle = any_idle_on();
        const bool flying = anim().get_bool("flying");
        hops += hop && !hop_was;
        steering_windows += steering && !steering_was;
        if (idle && !idle_was) idle_on_frames.push_back(frame);
        if (!idle && idle_was) {
            ++idle_pairs;
            last_clear = frame;
        }
        if (flying && !flying_was) took_off = frame;
        hop_was = hop, steering_was = steering, idle_was = idle, flying_was = flying;
    }
    EXPECT_EQ(hops, 6) << "one after landing, then one per cycle";
    EXPECT_EQ(steering_windows, 5);
    EXPECT_EQ(idle_pairs, 6);
    EXPECT_EQ(took_off - last_clear, 121) << "the 2 s wait; 1/60 s steps reach 2 s on the 121st";
    // Counts the log lines whose text is one of the manager's idle names: two for each of the six
    // pairs.
    const auto idle_logs = std::count_if(tw.log->lines.begin(), tw.log->lines.end(), [&](const auto& l) {
        const auto& names = manager().aniamtion_strs;
        return std::find(names.begin(), names.end(), l.text) != names.end();
    });
    EXPECT_EQ(idle_logs, 12);

    ASSERT_EQ(loads.size(), 2u) << "the scene reloads after the visit";
    EXPECT_EQ(loads[1], "BirdPlay");
    EXPECT_EQ(tw.frames, 2868u) << "the visit's waits on 1/60 s steps, then 65 frames of flight";
    EXPECT_NEAR(bird().position().y, 48.0f * 179.0f / 180.0f, 1e-3f) << "the next visit has begun";

    // The first visit took 2868 frames, so 2900 more hold one further reload but not two.
    tw.steps(2900);
    EXPECT_EQ(loads.size(), 3u) << "and visits go on as long as the scene is open";
}

TEST_F(BirdVisit, HitDuringArrivalStopsItShakesBuzzesOnceAndFliesOffForward) {
    load();
    tw.steps(59);  // frames 1..59: one second in
    const Vec3 stopped_at = bird().position();
    bird().get<one_bird_manager>()->is_hitted = true;
    tw.step();  // frame 60: the wait sees the hit
    eng::Node& cam = eng::Camera::main(*tw.world)->node();
    EXPECT_TRUE(tw.world->shakes().any_running(cam));
    EXPECT_EQ(tw.device->vibrations, 1);
    EXPECT_EQ(bird().position(), stopped_at) << "the arrival tween is cancelled";
    EXPECT_EQ(anim().get_integer("hop"), 0);
    EXPECT_FALSE(any_idle_on());

    tw.steps(24);  // to frame 84: 0.1 s, a frame, 0.28 s on 1/60 s steps
    EXPECT_TRUE(anim().get_bool("flying"));
    EXPECT_EQ(bird().position(), stopped_at);
    const Vec3 forward = bird().forward();
    tw.step();  // frame 85: off it goes
    const Vec3 moved = bird().position() - stopped_at;
    // One frame at 28 units per second is about 0.467 units.
    EXPECT_NEAR(glm::length(moved), 28.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(glm::normalize(moved), forward), 0.0f, 1e-4f);

    while (loads.size() == 1 && tw.frames < 400) tw.step();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(tw.device->vibrations, 1) << "one hit, one buzz";
    EXPECT_FALSE(bird().get<one_bird_manager>()->is_hitted) << "the reloaded bird is unhurt";
}

TEST_F(BirdVisit, RestartWaitsScaledTimeThenReloads) {
    load();
    manager().start_routine(manager().IEnum_restart(0.5f));
    // At time scale 0 the half second does not pass, however many frames run. With the scale back
    // at 1, 31 steps are just enough for 0.5 s, and far fewer than a visit needs to reload the
    // scene by itself.
    tw.platform.clock.time_scale = 0.0f;
    tw.steps(100);
    EXPECT_EQ(loads.size(), 1u);
    tw.platform.clock.time_scale = 1.0f;
    tw.steps(31);
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(BirdVisit, TheRKeyReloadsAtOnceAndATouchOnlyLogs) {
    load();
    tw.platform.input.touches = {{0, {12, 34}}};
    tw.step();
    tw.platform.input.touches.clear();
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "pomi 1080 1920"));
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "pomi Touch Position : (12,34)"));
    EXPECT_FALSE(bird().get<one_bird_manager>()->is_hitted) << "the touch missed the bird";

    tw.platform.input.keys_down = {eng::Key::r};
    tw.step();
    // The step that sees the key has not loaded yet; the load shows in the step after. The key is
    // let go in between, so the press is seen once.
    EXPECT_EQ(loads.size(), 1u);
    tw.platform.input.keys_down.clear();
    tw.step();
    EXPECT_EQ(loads, (std::vector<std::string>{"BirdPlay", "BirdPlay"}));
    EXPECT_GE(tw.platform.resources.releases(), 1);
}

}  // namespace
