// A window resized during a play: the controls and the touch mapping follow at once.
#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/chase/TouchEffect_manager.h"
#include "tests/support/game_fixture.h"

namespace {

// Positions are compared in UI units with the origin at the screen's centre, so the edges lie at
// plus and minus half the visible size.
class ResizeTest : public test::GameFixture {
protected:
    // The lock's place in UI units, and the visible half height at this moment.
    eng::Vec2 lock_ui() {
        eng::Node* lock = tw.world->find("btn_play_lock");
        EXPECT_NE(lock, nullptr);
        return root().ui_position(*lock);
    }
    // Looked up on each call, because a load replaces the scene and its root.
    eng::UIRoot& root() { return *tw.world->find("UIRoot")->get<eng::UIRoot>(); }
    void expect_lock_in_view() {
        const eng::Vec2 at = lock_ui();
        const float half_h = 0.5f * static_cast<float>(root().active_height());
        // Half the height also serves as half the width in the side checks.
        const float half_lock =
            0.5f * static_cast<float>(tw.world->find("btn_play_lock")->get<eng::Widget>()->height());
        EXPECT_LE(at.y + half_lock, half_h) << "the lock's top edge is off the screen";
        EXPECT_GE(at.x - half_lock, -0.5f * static_cast<float>(root().manual_width()));
        EXPECT_LE(at.x + half_lock, 0.5f * static_cast<float>(root().manual_width()));
    }
    // Where the lock sits when the scene starts on this screen.
    eng::Vec2 fresh_lock_ui(const std::string& scene, eng::Screen screen) {
        // The screen is set before the load, so the result is the layout of a fresh start and not
        // of a resize.
        tw.platform.screen = screen;
        load(scene);
        seconds(0.5);
        return lock_ui();
    }
};

TEST_F(ResizeTest, ThePlaysControlsFollowTheScreenAtOnce) {
    const eng::Screen tall{1080, 2520}, tablet{768, 1024}, phone{1080, 1920};
    choose_set("Ladybugs");
    for (const char* scene : {"GamePlay_ios", "HatePlay"}) {
        SCOPED_TRACE(scene);
        const eng::Vec2 want_tablet = fresh_lock_ui(scene, tablet);
        const eng::Vec2 want_phone = fresh_lock_ui(scene, phone);
        // The wanted places are taken first; this load then starts the play that is resized, with
        // one frame allowed for each change.
        fresh_lock_ui(scene, tall);
        tw.platform.screen = tablet;
        step();
        expect_lock_in_view();
        EXPECT_NEAR(lock_ui().y, want_tablet.y, 0.01f);
        tw.platform.screen = phone;
        step();
        EXPECT_NEAR(lock_ui().y, want_phone.y, 0.01f);
        EXPECT_NEAR(lock_ui().x, want_phone.x, 0.01f);
    }
}

TEST_F(ResizeTest, ATouchAfterAResizeShowsItsEffectUnderTheFinger) {
    choose_set("Ladybugs");
    tw.platform.screen = {1080, 2520};
    load();
    seconds(1.0);
    tw.platform.screen = {768, 1024};
    const eng::Vec2 finger{700, 900};
    // Finger pixels belong to the new screen, and no frame runs between the resize and the touch.
    // At x = 700 the finger is 91% across 768 pixels but 65% across the old 1080, so a stale
    // mapping would put the effect far off.
    tw.platform.input.touches = {{0, finger}};
    step();
    tw.platform.input.touches.clear();
    eng::Node* effect = tw.world->find("click_effect");
    ASSERT_NE(effect, nullptr);
    const eng::Vec2 shown = root().to_screen(root().ui_position(*effect));
    EXPECT_NEAR(shown.x, finger.x, 0.5f);
    EXPECT_NEAR(shown.y, finger.y, 0.5f);
}

}  // namespace
