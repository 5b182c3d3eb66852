/*
 * Plays the game scenes frame by frame and checks the lock that guards the buttons leading out of
 * a play. The first tests drive it by presses sent straight to the buttons: unlocking shows the
 * exits and a countdown, and the end of the countdown or another press locks again. PawProofLock
 * puts real touches on the screen instead and routes them on each step, with the hold option
 * stored before the scene loads. The last suite measures, for several scenes and screen shapes,
 * how far the exits lie from the lock.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/click_router.h"
#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/core/Cat_options.h"
#include "game/play_ui/catGame_ui_manager.h"
#include "tests/support/game_fixture.h"

namespace {

class ControlsTest : public test::GameFixture {
protected:
    void SetUp() override {
        choose_set("Fish");
        load();
    }
    catGame_ui_manager& controls() { return *tw.world->find("PlayControls")->get<catGame_ui_manager>(); }
    // find() passes over nodes that are switched off, so a null result means hidden here, while
    // pointers held by the controls still reach such nodes.
    bool shown(const char* name) { return tw.world->find(name) != nullptr; }
    std::string count() { return controls().label_timeRemained->text(); }
    std::string lock_picture() { return tw.world->find("btn_play_lock")->get<eng::UITexture>()->texture(); }
};

TEST_F(ControlsTest, UnlockCountsDownFromFiveAndLocksAgainBeforeSixSeconds) {
    EXPECT_FALSE(shown("rightUP_btns"));
    EXPECT_FALSE(shown("label_timeRemained"));
    press("btn_play_lock", 1);
    EXPECT_TRUE(shown("btn_play_close"));
    EXPECT_EQ(count(), "5");
    EXPECT_EQ(lock_picture(), "ic_unlock");
    std::vector<std::string> seen{count()};
    int frames = 0;
    // The bound of seven seconds ends the loop even if the lock never comes back.
    for (; frames < 7 * 60 && shown("label_timeRemained"); ++frames) {
        tw.step();
        // Only changes are noted, so each number appears once however many frames it stays on the
        // label.
        if (shown("label_timeRemained") && count() != seen.back()) seen.push_back(count());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    // Six numbers, 5 down to 0, stand for a second each, which makes at least 360 frames.
    EXPECT_GE(frames, 6 * 60);
    EXPECT_LE(frames, 6 * 60 + 8) << "each step waits for the next whole frame past a second";
    EXPECT_FALSE(shown("rightUP_btns"));
    EXPECT_EQ(lock_picture(), "ic_lock");
    EXPECT_EQ(controls().lock_status, catGame_ui_manager::LOCK_STATUS::LOCKED);
}

TEST_F(ControlsTest, ManualLockKeepsTheLastNumberAndTheNextUnlockStartsAtFive) {
    // 130 frames are a little over two seconds, enough for two steps of the countdown, from 5 to
    // 3.
    press("btn_play_lock", 130);
    EXPECT_EQ(count(), "3");
    press("btn_play_lock", 120);
    EXPECT_FALSE(shown("label_timeRemained"));
    // The label is hidden but keeps its text; count() reaches it through the controls' own pointer
    // and not by a search of the world.
    EXPECT_EQ(count(), "3");
    press("btn_play_lock", 1);
    EXPECT_EQ(count(), "5");
}

TEST_F(ControlsTest, CloseFromTheChasePlayLoadsTheMenuAfterOneFrame) {
    press("btn_play_lock");
    // The click lands in the next frame; one frame of waiting, then the load after that frame.
    press("btn_play_close", 2);
    // The old scene must still stand after these two frames, since the load comes only with the
    // next step.
    EXPECT_EQ(tw.world->scene_name(), "GamePlay_ios");
    tw.step();
    EXPECT_EQ(tw.world->scene_name(), "main_ios");
    EXPECT_EQ(tw.prefs().get_text("previous_scene"), "GamePlay_ios");
}

// The paw-proof lock: a tap only ever locks; a press held still on the lock for a second opens it.
class PawProofLock : public ControlsTest {
protected:
    void SetUp() override {
        // The option and the input hook go in before the base SetUp, because that one loads the
        // scene and the controls start with the option already on.
        tw.platform.prefs->set_text(Cat_options::kLockHoldKey, "TRUE");
        tw.world->set_input_hook([this] { router.route(*tw.world); });
        ControlsTest::SetUp();
    }
    eng::Vec2 lock_on_screen() {
        const auto* ui = tw.world->find_component<eng::UIRoot>();
        return ui->to_screen(ui->ui_position(*tw.world->find("btn_play_lock")));
    }
    // Holds a finger on the lock for `frames` frames, then lifts it.
    void hold_lock(int frames) {
        // Each press gets a finger id of its own, so it can't pass for a continuation of the press
        // before.
        tw.platform.input.touches = {{next_finger++, lock_on_screen()}};
        tw.steps(frames);
        tw.platform.input.touches.clear();
        // This step without touches lets the game see the lift before the next press lands.
        tw.step();
    }
    bool unlocked() { return controls().lock_status == catGame_ui_manager::LOCK_STATUS::UNLOCKED; }
    // How many steps of the hold ring show; 0 when it is hidden.
    int ring_step() {
        const eng::Node* ring = tw.world->find("lock_hold_ring");
        if (!ring) return 0;
        const auto& steps = controls().img_hold_ring;
        // The position of the current picture in the list gives the step, so the first picture is
        // step 1; a picture that is not in the list would give one more than the list's size.
        const auto at = std::find(steps.begin(), steps.end(), ring->get<eng::UITexture>()->texture());
        return static_cast<int>(at - steps.begin()) + 1;
    }
    // Holds a finger on the lock for `frames` frames, noting the ring's step on each.
    std::vector<int> hold_and_watch(int frames) {
        // Unlike hold_lock, this leaves the finger down at the end, so the test chooses whether it
        // lifts, slides away or stays.
        tw.platform.input.touches = {{next_finger++, lock_on_screen()}};
        std::vector<int> steps;
        for (int f = 0; f < frames; ++f) {
            tw.step();
            steps.push_back(ring_step());
        }
        return steps;
    }
    eng::ClickRouter router;
    int next_finger = 0;
};

TEST_F(PawProofLock, TapsNeverOpenItAndAHoldOfASecondDoes) {
    // Twenty taps of three frames add up to 60 frames of touching, a full second, so this also
    // shows that time is not summed over separate presses.
    for (int i = 0; i < 20; ++i) hold_lock(3);
    EXPECT_FALSE(unlocked()) << "twenty quick paws";
    hold_lock(55);
    EXPECT_FALSE(unlocked()) << "lifted before the second was up";
    // Two frames more than the 60 of a second leave room for the frame on which the press lands.
    hold_lock(62);
    EXPECT_TRUE(unlocked());
    EXPECT_TRUE(shown("btn_play_close"));
    EXPECT_EQ(count(), "5");
}

TEST_F(PawProofLock, ATapLocksAtOnceAndHoldingOnDoesNotOpenItAgain) {
    hold_lock(62);
    ASSERT_TRUE(unlocked());
    // The second press locks as it lands. It then stays down well past another second, and the
    // lock must stay shut because the same press may not do both.
    hold_lock(90);
    EXPECT_FALSE(unlocked());
    EXPECT_FALSE(shown("rightUP_btns"));
}

TEST_F(PawProofLock, ARingFillsOverTheHeldSecondAndGoesAtOnceWhenItEnds) {
    const int all = static_cast<int>(controls().img_hold_ring.size());
    ASSERT_GT(all, 8);
    std::vector<int> steps = hold_and_watch(40);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.front(), 0) << "a paw's tap leaves it unseen";
    // The last of the 40 frames is 39 frames after the landing. With 20 pictures that would be 20
    // * 39 / 60 = step 13, give or take one.
    EXPECT_NEAR(steps.back(), all * 39 / 60, 1) << "the share of the second held";
    tw.platform.input.touches.clear();
    tw.step();
    EXPECT_EQ(ring_step(), 0) << "lifted";

    EXPECT_GT(hold_and_watch(30).back(), 0);
    // The finger stays down but moves a tenth of the screen's width, so it is the movement that
    // ends the hold here and not a lift.
    tw.platform.input.touches[0].position.x -= 0.1f * static_cast<float>(tw.platform.screen.width);
    tw.step();
    EXPECT_EQ(ring_step(), 0) << "slid off";
    tw.platform.input.touches.clear();
    tw.step();

    steps = hold_and_watch(90);
    ASSERT_TRUE(unlocked());
    // Skips the frames before the ring appears, then finds the first frame without it. If the ring
    // never showed, both searches end at steps.end() and the assertion below stops the test before
    // opened - 1 is read.
    const auto opened =
        std::find(std::find_if(steps.begin(), steps.end(), [](int s) { return s > 0; }), steps.end(), 0);
    ASSERT_NE(opened, steps.end());
    EXPECT_GE(*(opened - 1), all - 1) << "nearly full just before it opens";
    EXPECT_TRUE(std::all_of(opened, steps.end(), [](int s) { return s == 0; })) << "gone once open";
}

// The ways out of a play stay about 1.5 cm from the lock on a phone in either orientation: a
// phone's short side is at least about 5 cm, so the game's width is at least 3.75 cm (3:4 of it
// when the phone lies sideways) and 1.5 cm is 0.4 of that width.
struct ExitShape {
    const char* scene;
    int width, height;
};

class ExitsAwayFromTheLock : public test::GameFixture, public ::testing::WithParamInterface<ExitShape> {};

TEST_P(ExitsAwayFromTheLock, ByAtLeastTwoFifthsOfTheWidthBetweenEdges) {
    const ExitShape& s = GetParam();
    const eng::Screen area = eng::ScreenFit({s.width, s.height}).screen();
    // The screen has to be set before the load so that the scene is laid out for this shape.
    tw.platform.screen = area;
    choose_set("Fish");
    load(s.scene);
    press("btn_play_lock", 2);
    const auto* ui = tw.world->find_component<eng::UIRoot>();
    // Gives the lower and upper corners of a widget in screen pixels. The two axes have their own
    // scale, so half the width and half the height are converted separately.
    const auto box = [&](const char* name) {
        eng::Node* n = tw.world->find(name);
        const auto* w = n->get<eng::Widget>();
        const eng::Vec2 c = ui->to_screen(ui->ui_position(*n));
        const eng::Vec2 half{0.5f * w->width() * ui->pixels_per_unit_x(), 0.5f * w->height() * ui->pixels_per_unit_y()};
        return std::pair{c - half, c + half};
    };
    const auto [lock_lo, lock_hi] = box("btn_play_lock");
    int exits = 0;
    for (const char* exit : {"btn_play_close", "btn_play_option"}) {
        // A scene need not have both exits, so an absent one is passed over; the count after the
        // loop keeps the test from succeeding with nothing measured.
        if (!tw.world->find(exit)) continue;
        ++exits;
        const auto [lo, hi] = box(exit);
        // The gap along an axis is zero where the boxes overlap on it. With gaps of 400 px across
        // and 300 px up, the distance between the nearest corners is 500 px.
        const float dx = std::max({0.0f, lo.x - lock_hi.x, lock_lo.x - hi.x});
        const float dy = std::max({0.0f, lo.y - lock_hi.y, lock_lo.y - hi.y});
        EXPECT_GE(std::hypot(dx, dy), 0.4f * static_cast<float>(area.width)) << exit;
    }
    EXPECT_GE(exits, 1);
}

INSTANTIATE_TEST_SUITE_P(PlaysAndShapes, ExitsAwayFromTheLock,
                         ::testing::Values(ExitShape{"GamePlay_ios", 750, 1334}, ExitShape{"GamePlay_ios", 1080, 2400},
                                           ExitShape{"GamePlay_ios", 1536, 2048}, ExitShape{"GamePlay_ios", 1334, 750},
                                           ExitShape{"HatePlay", 1080, 1920}, ExitShape{"HatePlay", 2400, 1080},
                                           ExitShape{"BirdPlay", 750, 1334}, ExitShape{"BirdPlay", 1334, 750}));

}  // namespace
