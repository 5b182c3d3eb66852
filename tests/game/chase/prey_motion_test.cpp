/*
 * Checks the prey's pace model by stepping it at 60 frames a second and reading back its phase,
 * pace, lift and swerve. Left alone, it has to mix walks, pauses and darts within set limits and
 * repeat exactly for the same seed. A startle has to lead to a run away from the paw, with a
 * single swerve handed out as the run begins. The last fixture drives the same model through
 * touches in a loaded field, where putting the paw down counts and holding it does not.
 */
#include "game/chase/Prey_motion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "game/chase/One_obj_movement.h"
#include "game/chase/Paw_alarm.h"
#include "game/core/Cat_options.h"
#include "tests/support/game_fixture.h"

namespace {

using Phase = Prey_motion::Phase;
constexpr float kDt = 1.0f / 60.0f;

struct PhaseRun {
    Phase phase;
    float seconds;
    float pace;
};

// The phases a creature goes through, one run each, over `seconds` of play.
std::vector<PhaseRun> runs(Prey_motion& m, float seconds) {
    std::vector<PhaseRun> out;
    for (float t = 0.0f; t < seconds; t += kDt) {
        const float pace = m.step(kDt);
        // A run opens when the phase seen after a step differs from the last one, and the step
        // that reveals it already counts towards it. Measured lengths can thus be a frame off,
        // hence the kDt slack in the checks.
        if (out.empty() || out.back().phase != m.phase()) out.push_back({m.phase(), 0.0f, pace});
        out.back().seconds += kDt;
        EXPECT_FLOAT_EQ(out.back().pace, pace) << "a phase keeps its pace";
    }
    out.pop_back();  // cut short by the end of the run
    return out;
}

TEST(PreyMotion, PausesAndDartsStayInTheirRangesAndComeEveryFewSeconds) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Prey_motion m(seed, false);
        const std::vector<PhaseRun> seen = runs(m, 120.0f);
        int pauses = 0, darts = 0;
        for (const PhaseRun& r : seen) {
            switch (r.phase) {
                case Phase::pause:
                    ++pauses;
                    EXPECT_EQ(r.pace, 0.0f);
                    EXPECT_GE(r.seconds, Prey_motion::kPauseMin - kDt) << "seed " << seed;
                    EXPECT_LE(r.seconds, Prey_motion::kPauseMax + kDt) << "seed " << seed;
                    break;
                case Phase::dart:
                    ++darts;
                    EXPECT_GT(r.pace, 1.0f);
                    EXPECT_LE(r.pace, 2.0f) << "a dart is at most twice the creature's speed";
                    EXPECT_LE(r.seconds, Prey_motion::kDartMax + kDt);
                    break;
                case Phase::walk: EXPECT_EQ(r.pace, 1.0f); break;
                default: ADD_FAILURE() << "no paw came, yet it took fright";
            }
        }
        // 120 s at one stop per 5 s makes 24; for darts the floor is 12.
        EXPECT_GE(pauses, 120 / 5) << "seed " << seed << ": a stop at least every 5 s";
        EXPECT_GE(darts, 120 / 10) << "seed " << seed;
    }
}

TEST(PreyMotion, TheSameSeedMovesTheSameWayAndAnotherDoesNot) {
    Prey_motion a(7, false), b(7, false), c(8, false);
    bool differs = false;
    for (int i = 0; i < 600; ++i) {
        const float pa = a.step(kDt), pb = b.step(kDt), pc = c.step(kDt);
        EXPECT_EQ(pa, pb);
        // Two seeds can agree on many frames, for instance while both walk at pace 1, so one
        // differing frame in the 10 s is enough.
        differs = differs || pa != pc;
    }
    EXPECT_TRUE(differs);
}

struct Fright {
    bool flying;
    float still_seconds;  // standing frozen before the run
    float lift;           // how high it climbs
};

class PreyFright : public ::testing::TestWithParam<Fright> {};

TEST_P(PreyFright, APawLandingNearMakesItRunFromThePawWithinAFifthOfASecond) {
    const Fright f = GetParam();
    Prey_motion m(3, f.flying);
    m.step(kDt);
    const eng::Vec3 away{1.0f, 0.0f, 0.0f};
    m.startle(away);
    float t = 0.0f, pace = 0.0f;
    std::optional<eng::Vec3> swerve;
    while (t < 0.2f && !swerve) {
        pace = m.step(kDt);
        t += kDt;
        // Polled after each step because the swerve appears in the step that starts the run.
        swerve = m.take_swerve();
        if (!swerve) {
            EXPECT_EQ(pace, 0.0f) << "frozen until it runs";
        }
    }
    ASSERT_TRUE(swerve) << "still frozen after 0.2 s";
    // t includes the step that gave the swerve, so a flyer, which does not freeze, is expected at
    // one kDt.
    EXPECT_NEAR(t, f.still_seconds, 1.5f * kDt);
    EXPECT_EQ(*swerve, away);
    EXPECT_FALSE(m.take_swerve()) << "one swerve, then it holds its heading";
    EXPECT_EQ(pace, Prey_motion::kFleePace);
    EXPECT_TRUE(m.fleeing());
    // Half a second is enough to reach full height; the 10 s further down outlast both the run and
    // the descent.
    for (int i = 0; i < 30; ++i) m.step(kDt);
    EXPECT_FLOAT_EQ(m.lift(), f.lift);
    for (int i = 0; i < 600; ++i) m.step(kDt);
    EXPECT_FALSE(m.fleeing()) << "the run is short";
    EXPECT_EQ(m.lift(), 0.0f) << "back down at its own height";
}

// Names within a suite have to be unique, so a second flyer or crawler would need a generator that
// tells them apart.
INSTANTIATE_TEST_SUITE_P(Creatures, PreyFright,
                         ::testing::Values(Fright{false, Prey_motion::kFreezeSeconds, 0.0f},
                                           Fright{true, kDt, Prey_motion::kRise}),
                         [](const auto& p) { return p.param.flying ? "Flyer" : "Crawler"; });

TEST(PreyMotion, PouncedOnWhileRunningItTurnsFromTheNewPawWithoutFreezing) {
    Prey_motion m(5, false);
    m.startle({1, 0, 0});
    while (!m.fleeing()) m.step(kDt);
    // Takes the first swerve out, so that the one read at the end can only come from the second
    // startle.
    ASSERT_TRUE(m.take_swerve());
    m.step(kDt);
    m.startle({0, 0, -1});
    // A fresh freeze would show here as pace 0.
    EXPECT_EQ(m.step(kDt), Prey_motion::kFleePace);
    EXPECT_EQ(m.take_swerve(), eng::Vec3(0, 0, -1));
}

TEST(PreyMotion, APawHeldNearAFlyerKeepsItUpAndACrawlerIgnoresIt) {
    Prey_motion flyer(2, true), crawler(2, false);
    for (int i = 0; i < 120; ++i) {
        flyer.paw_near();
        crawler.paw_near();
        flyer.step(kDt);
        crawler.step(kDt);
    }
    EXPECT_FLOAT_EQ(flyer.lift(), Prey_motion::kRise);
    EXPECT_FALSE(flyer.fleeing()) << "only a paw that lands sends it off";
    EXPECT_EQ(crawler.lift(), 0.0f);
    EXPECT_FALSE(crawler.fleeing());
}

// The play's touches: a paw that lands startles the creatures near it once; held there, it does not
// again, so the run lasts its own length.
class PreyTouch : public test::GameFixture {};

TEST_F(PreyTouch, APawStartlesAsItLandsAndNotAgainWhileHeld) {
    tw.platform.prefs->set_text(Cat_options::kPreyMotionKey, "TRUE");
    Statics::max_obj = 1;
    choose_set("Ladybugs");
    load();
    seconds(2.0);
    ASSERT_EQ(creatures().size(), 1u);
    eng::Node& c = *creatures()[0];
    const Prey_motion& prey = *c.get<One_obj_movement>()->prey;
    const auto* cam = eng::Camera::main(*tw.world);
    const eng::Vec3 s = cam->world_to_screen(c.position(), tw.platform.screen.width, tw.platform.screen.height);
    const float cm = static_cast<float>(tw.platform.screen.width) / kAssumedGameWidthCm;
    const eng::Vec2 paw = eng::Vec2(s.x, s.y) + eng::Vec2(cm, 0.0f);
    const eng::Vec3 home = c.position();
    for (int landing = 0; landing < 2; ++landing) {
        tw.platform.input.touches = {{0, paw}};
        tw.step();
        EXPECT_EQ(prey.phase(), Phase::freeze) << "landing " << landing;
        int fleeing = 0;
        // Counts fleeing frames over 2 s; a second startle by the held paw would push the count
        // past the length of one run.
        for (int i = 0; i < 120; ++i) {
            tw.step();
            fleeing += prey.fleeing() ? 1 : 0;
        }
        EXPECT_NEAR(fleeing, Prey_motion::kFleeSeconds * 60, 1) << "held, the paw sent it off once";
        tw.platform.input.touches.clear();
        // The game needs a frame without touches, or the next round would be the same paw still
        // held rather than a landing.
        tw.step();
        c.set_position(home);  // back where the paw lands again
    }
}

}  // namespace
