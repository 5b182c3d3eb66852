#include "engine/core/world.h"
#include "engine/ui/widget.h"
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
    for (; frames < 7 * 60 && shown("label_timeRemained"); ++frames) {
        tw.step();
        if (shown("label_timeRemained") && count() != seen.back()) seen.push_back(count());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_GE(frames, 6 * 60);
    EXPECT_LE(frames, 6 * 60 + 8) << "each step waits for the next whole frame past a second";
    EXPECT_FALSE(shown("rightUP_btns"));
    EXPECT_EQ(lock_picture(), "ic_lock");
    EXPECT_EQ(controls().lock_status, catGame_ui_manager::LOCK_STATUS::LOCKED);
}

TEST_F(ControlsTest, ManualLockKeepsTheLastNumberAndTheNextUnlockStartsAtFive) {
    press("btn_play_lock", 130);
    EXPECT_EQ(count(), "3");
    press("btn_play_lock", 120);
    EXPECT_FALSE(shown("label_timeRemained"));
    EXPECT_EQ(count(), "3");
    press("btn_play_lock", 1);
    EXPECT_EQ(count(), "5");
}

TEST_F(ControlsTest, CloseFromTheChasePlayLoadsTheMenuAfterOneFrame) {
    press("btn_play_lock");
    // The click lands in the next frame; one frame of waiting, then the load after that frame.
    press("btn_play_close", 2);
    EXPECT_EQ(tw.world->scene_name(), "GamePlay_ios");
    tw.step();
    EXPECT_EQ(tw.world->scene_name(), "main_ios");
    EXPECT_EQ(tw.prefs().get_text("previous_scene"), "GamePlay_ios");
}

}  // namespace
