/*
 * Plays touches and mouse clicks against a loaded scene with a single creature and checks hits,
 * effects, sounds and the mapping from screen to UI. A creature's world position is projected to
 * the screen, put into the platform's input and handled by the next step. Results are then read
 * from the log, the named effect nodes and the audio trace. The mouse fixture runs the same setup
 * on a desktop device.
 */
#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/TouchEffect_manager.h"
#include "tests/support/game_fixture.h"

namespace {

class TouchTest : public test::GameFixture {
protected:
    void SetUp() override {
        Statics::max_obj = 1;
        choose_set("Ladybugs");
        load();
        seconds(2.0);  // one creature, well inside the field
        ASSERT_EQ(creatures().size(), 1u);
    }
    // Good for the current frame only, as the creature moves on with the next step.
    eng::Vec2 screen_of(const eng::Node& n) const {
        const auto* cam = eng::Camera::main(*tw.world);
        const eng::Vec3 s = cam->world_to_screen(n.position(), tw.platform.screen.width, tw.platform.screen.height);
        return {s.x, s.y};
    }
    int log_count(const std::string& text) const {
        return static_cast<int>(
            std::count_if(tw.log->lines.begin(), tw.log->lines.end(), [&](const auto& l) { return l.text == text; }));
    }
    std::size_t named(const std::string& name) const { return tw.world->find_all(name).size(); }
};

TEST_F(TouchTest, TwoFingersOnOneCreatureHitItOnceAndItGoesAfter095Seconds) {
    Statics::is_using_vib = true;
    eng::Node* c = creatures()[0];
    const eng::Vec2 p = screen_of(*c);
    // The fingers are 2 pixels apart in each direction, so both fall on the same creature in one
    // frame.
    tw.platform.input.touches = {{0, p}, {1, p + eng::Vec2(2, 2)}};
    tw.step();
    tw.platform.input.touches.clear();
    EXPECT_EQ(log_count("hited!!!"), 1);
    EXPECT_EQ(named("hit_effect"), 1u);
    // With touches each finger gets its click effect, even when the creature is hit only once.
    EXPECT_EQ(named("click_effect"), 2u);
    EXPECT_EQ(tw.device->vibrations, 1);
    EXPECT_FALSE(c->get<eng::Collider>()->enabled());
    EXPECT_TRUE(c->get<One_obj_manager>()->is_pausing);
    EXPECT_EQ(tw.world->find("hit_effect")->get<eng::Widget>()->width(), 588);
    EXPECT_NE(audio().find("0_TouchEffectManager oneshot crunch"), std::string::npos);

    // The Ref turns false once the node is destroyed, whereas the plain pointer c would tell
    // nothing.
    eng::Ref<eng::Node> gone(c);
    tw.steps(56);  // 0.95 s after the hit is 57 frames
    EXPECT_TRUE(gone);
    tw.step();
    EXPECT_FALSE(gone);
    seconds(1.0);
    EXPECT_EQ(creatures().size(), 1u) << "replaced at the next spawner tick";
}

TEST_F(TouchTest, HitEffectsRotateE0E2E0E1) {
    auto* t = tw.world->find("0_TouchEffectManager")->get<TouchEffect_manager>();
    std::vector<const eng::Node*> order;
    for (int i = 0; i < 4; ++i) {
        // Records the current prefab before asking for the next, so the list starts with the one
        // set at load.
        order.push_back(t->prefab_Hit_effect.get());
        t->prefab_Hit_effect = &t->get_next_prefab_Hit_effect();
    }
    const auto& e = t->prefab_hit_effects;
    EXPECT_EQ(order, (std::vector<const eng::Node*>{e[0].get(), e[2].get(), e[0].get(), e[1].get()}));
}

TEST_F(TouchTest, TouchOnTheGroundLogsItAndHitsNothing) {
    tw.platform.input.touches = {{0, {5, 5}}};
    tw.step();
    EXPECT_EQ(log_count("hited!!!"), 0);
    EXPECT_EQ(log_count("bg_ground"), 1);
    EXPECT_EQ(named("hit_effect"), 0u);
}

// Ten fingers held near a time scale of 0 left an effect a frame that never went: 3,000 frames took
// 5.8 s and 41 MB. At most kMostClickEffects stay, the newest; at full speed nothing changes.
TEST_F(TouchTest, HeldFingersKeepABoundedNumberOfClickEffects) {
    for (int f = 0; f < 10; ++f)
        tw.platform.input.touches.push_back({f, {100.0f + 80.0f * static_cast<float>(f), 300.0f}});
    tw.steps(60);
    // After 60 frames as many effects end as begin: 10 fingers x 22 frames = 220.
    EXPECT_EQ(named("click_effect"), 220u) << "ten fingers, each frame's effect lasting 22 frames";

    tw.platform.clock.time_scale = 0.001f;
    // 600 frames at this scale are 0.01 s of game time, so hardly an effect runs out and only the
    // limit holds the number down.
    tw.steps(600);
    EXPECT_EQ(named("click_effect"), TouchEffect_manager::kMostClickEffects);
    tw.platform.clock.time_scale = 1.0f;
    tw.platform.input.touches.clear();
    seconds(0.5);
    EXPECT_EQ(named("click_effect"), 0u);
}

TEST_F(TouchTest, ScreenMapsOntoTheUIFrameWhateverItsSize) {
    auto* t = tw.world->find("0_TouchEffectManager")->get<TouchEffect_manager>();
    const float h = static_cast<float>(t->target_uiroot->active_height());
    const float w = static_cast<float>(tw.platform.screen.width);
    const float sh = static_cast<float>(tw.platform.screen.height);
    // The UI frame is 2000 wide with its origin in the middle. Screen x of 0, half and full width
    // therefore gives -1000, 0 and 1000, and y runs over the active height in the same way.
    const eng::Vec3 mid = t->screenPos_to_uiPos(t->ratioX, t->ratioY, {w / 2, sh / 2, 0});
    EXPECT_NEAR(mid.x, 0.0f, 1e-3f);
    EXPECT_NEAR(mid.y, 0.0f, 1e-3f);
    EXPECT_EQ(t->screenPos_to_uiPos(t->ratioX, t->ratioY, {0, 0, 0}), eng::Vec3(-1000, -h / 2, 0));
    const eng::Vec3 top = t->screenPos_to_uiPos(t->ratioX, t->ratioY, {w, sh, 0});
    EXPECT_NEAR(top.x, 1000.0f, 1e-3f);
    EXPECT_NEAR(top.y, h / 2, 1e-3f);
}

class MouseTouchTest : public TouchTest {
    void SetUp() override {
        // The device kind has to be set before the base SetUp, which loads the scene.
        tw.device->kind = eng::PlatformKind::linux_desktop;
        TouchTest::SetUp();
    }
};

TEST_F(MouseTouchTest, ClickOnNothingMakesAClickEffectAndSoundAndOnACreatureABigHit) {
    tw.platform.input.mouse_down = true;
    tw.platform.input.mouse_position = {5, 5};
    tw.step();
    EXPECT_EQ(named("click_effect"), 1u);
    EXPECT_NE(audio().find("0_TouchEffectManager oneshot touch"), std::string::npos);

    tw.platform.input.mouse_position = screen_of(*creatures()[0]);
    tw.step();
    tw.platform.input.mouse_down = false;
    EXPECT_EQ(named("hit_effect"), 1u);
    // Still the effect of the first click: unlike a touch, a mouse hit adds none of its own.
    EXPECT_EQ(named("click_effect"), 1u);
    // A mouse hit is drawn three times as wide as a touch hit, 1764 instead of 588.
    EXPECT_EQ(tw.world->find("hit_effect")->get<eng::Widget>()->width(), 3 * 588);
}

TEST_F(MouseTouchTest, IsStopIgnoresInput) {
    tw.world->find("0_TouchEffectManager")->get<TouchEffect_manager>()->is_stop = true;
    tw.platform.input.mouse_down = true;
    tw.platform.input.mouse_position = screen_of(*creatures()[0]);
    tw.steps(3);
    // Both counts are unsigned, so a sum of 0 means that each is 0.
    EXPECT_EQ(named("hit_effect") + named("click_effect"), 0u);
}

}  // namespace
