#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/button_message.h"
#include "tests/game/birds/bird_fixture.h"

namespace {

class BirdInput : public test::BirdFixture {
protected:
    void SetUp() override {
        for (const char* menu : {"main_ios", "main"}) tw.world->register_scene(menu, [](eng::World&) {});
        load();
        tw.steps(200);  // landed on the seeds, standing still
    }
    eng::Vec2 bird_on_screen() const {
        const eng::Vec3 p = bird().transform_point({0.0f, 0.5f, 0.0f});
        const eng::Vec3 s = eng::Camera::main(*tw.world)->world_to_screen(p, tw.platform.screen.width,
                                                                          tw.platform.screen.height);
        return {s.x, s.y};
    }
    bool hit() const { return bird().get<one_bird_manager>()->is_hitted; }
};

TEST_F(BirdInput, ATouchOnThePhoneOrAClickElsewhereOnTheBirdMarksItHit) {
    tw.platform.input.touches = {{0, {100, 100}}, {1, bird_on_screen()}};
    tw.step();
    tw.platform.input.touches.clear();
    EXPECT_TRUE(hit()) << "the second finger is on the bird";
}

TEST_F(BirdInput, OnTheDesktopOnlyAClickCounts) {
    tw.device->kind = eng::PlatformKind::linux_desktop;
    tw.platform.input.touches = {{0, bird_on_screen()}};
    tw.step();
    tw.platform.input.touches.clear();
    EXPECT_FALSE(hit());
    tw.platform.input.mouse_down = true;
    tw.platform.input.mouse_position = {10, 10};
    tw.step();
    EXPECT_FALSE(hit());
    tw.platform.input.mouse_position = bird_on_screen();
    tw.step();
    tw.platform.input.mouse_down = false;
    EXPECT_TRUE(hit());
}

TEST_F(BirdInput, CloseButtonAndBackKeyLeaveForTheMenuOfThePlatform) {
    struct Case {
        bool mobile;
        bool by_key;
        const char* menu;
    };
    for (const Case& c : {Case{true, false, "main_ios"}, Case{false, true, "main"}, Case{true, true, "main_ios"}}) {
        Statics::is_mobile = c.mobile;
        tw.world->load_scene("BirdPlay");
        tw.step();
        if (c.by_key)
            tw.platform.input.keys_down = {eng::Key::back};
        else
            ASSERT_TRUE(tw.world->find("btn_bird_close")->get<eng::ButtonMessage>()->click());
        tw.step();
        tw.platform.input.keys_down.clear();
        tw.step();
        EXPECT_EQ(tw.world->scene_name(), c.menu);
        EXPECT_EQ(tw.prefs().get_text("previous_scene"), "BirdPlay");
    }
}

}  // namespace
