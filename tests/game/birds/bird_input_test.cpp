/*
 * Checks how input reaches the bird scene: touches and clicks that hit the bird, the back key, and
 * the close button behind its lock. Each test starts with the bird landed, writes raw input into
 * the platform, steps a frame so the game can read it, and clears it again. Button presses go
 * through ButtonMessage directly instead of screen positions.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/ui/button_message.h"
#include "engine/ui/click_router.h"
#include "tests/game/birds/bird_fixture.h"

namespace {

class BirdInput : public test::BirdFixture {
protected:
    void SetUp() override {
        // Both menus are registered as empty scenes, because the tests only ask whether they are
        // reached.
        for (const char* menu : {"main_ios", "main"}) tw.world->register_scene(menu, [](eng::World&) {});
        tw.world->set_input_hook([this] { router.route(*tw.world); });
        load();
        tw.steps(200);  // landed on the seeds, standing still
    }
    eng::Vec2 bird_on_screen() const {
        // The point lies half a unit up in the bird's own space, so it follows the bird's place,
        // turn and scale before the camera projects it.
        const eng::Vec3 p = bird().transform_point({0.0f, 0.5f, 0.0f});
        const eng::Vec3 s =
            eng::Camera::main(*tw.world)->world_to_screen(p, tw.platform.screen.width, tw.platform.screen.height);
        return {s.x, s.y};
    }
    bool hit() const { return bird().get<one_bird_manager>()->is_hitted; }
    eng::ClickRouter router;
};

TEST_F(BirdInput, ATouchOnThePhoneOrAClickElsewhereOnTheBirdMarksItHit) {
    // The first finger misses on purpose: a check of the first touch alone would fail here.
    tw.platform.input.touches = {{0, {100, 100}}, {1, bird_on_screen()}};
    tw.step();
    tw.platform.input.touches.clear();
    EXPECT_TRUE(hit()) << "the second finger is on the bird";
}

TEST_F(BirdInput, OnTheDesktopOnlyAClickCounts) {
    // The same touch that would count on a phone must be ignored once the device is a desktop.
    tw.device->kind = eng::PlatformKind::linux_desktop;
    tw.platform.input.touches = {{0, bird_on_screen()}};
    tw.step();
    tw.platform.input.touches.clear();
    EXPECT_FALSE(hit());
    tw.platform.input.mouse_down = true;
    tw.platform.input.mouse_position = {10, 10};
    tw.step();
    EXPECT_FALSE(hit());
    // The button stays down from the miss before, so the position alone decides the hit.
    tw.platform.input.mouse_position = bird_on_screen();
    tw.step();
    tw.platform.input.mouse_down = false;
    EXPECT_TRUE(hit());
}

TEST_F(BirdInput, BackKeyLeavesForTheMenuOfThePlatform) {
    for (const auto& [mobile, menu] : {std::pair{true, "main_ios"}, std::pair{false, "main"}}) {
        // This flag picks the menu, and the second round loads the bird scene anew from the menu
        // the first one reached.
        Statics::is_mobile = mobile;
        tw.world->load_scene("BirdPlay");
        tw.step();
        tw.platform.input.keys_down = {eng::Key::back};
        tw.step();
        // The key is down for one frame only; the two frames after it give the scene change time
        // to happen.
        tw.platform.input.keys_down.clear();
        tw.steps(2);
        EXPECT_EQ(tw.world->scene_name(), menu);
        EXPECT_EQ(tw.prefs().get_text("previous_scene"), "BirdPlay");
    }
}

// A paw anywhere but on the lock leaves the exit hidden; the lock shows it for a few seconds.
TEST_F(BirdInput, TheCloseButtonSitsBehindTheLock) {
    EXPECT_EQ(tw.world->find("btn_play_close"), nullptr) << "hidden while locked";
    EXPECT_NE(tw.world->find("btn_play_lock"), nullptr);
    EXPECT_EQ(tw.world->find("btn_play_option"), nullptr) << "no options to open from here";
    ASSERT_TRUE(tw.world->find("btn_play_lock")->get<eng::ButtonMessage>()->click());
    tw.step();
    ASSERT_NE(tw.world->find("btn_play_close"), nullptr);
    EXPECT_NE(tw.world->find("label_timeRemained"), nullptr) << "the countdown shows";
    tw.steps(7 * 60);
    EXPECT_EQ(tw.world->find("btn_play_close"), nullptr) << "locked again by itself";
    // The lock has closed again by now, so it must be opened once more before the close button can
    // be found and clicked.
    ASSERT_TRUE(tw.world->find("btn_play_lock")->get<eng::ButtonMessage>()->click());
    tw.step();
    ASSERT_TRUE(tw.world->find("btn_play_close")->get<eng::ButtonMessage>()->click());
    tw.steps(3);
    EXPECT_EQ(tw.world->scene_name(), "main_ios");
}

}  // namespace
