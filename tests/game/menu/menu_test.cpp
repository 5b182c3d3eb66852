/*
 * Walks the menu by its buttons and back key and checks the mode, the panel in view and the scene
 * that opens. A press sets the mode at once and starts a slide, and further presses are dropped
 * until the slide ends, so most tests call slide_done() between presses. What has to outlive a
 * scene change, such as the chosen set, the scare mode, the last panel and the request to open the
 * options directly, is held in Statics.
 */
#include <functional>

#include "engine/core/world.h"
#include "engine/ui/click_router.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/TotalSet_manager.h"
#include "game/menu/SceneManager_main.h"
#include "tests/support/game_fixture.h"

namespace {

class MenuTest : public test::GameFixture {
protected:
    void SetUp() override {
        // The scare play lives elsewhere; an empty stand-in shows where the menu goes.
        if (!tw.world->has_scene("HatePlay")) tw.world->register_scene("HatePlay", [](eng::World&) {});
        load("main_ios");
    }
    // Looked up at each call because loading a scene builds a new menu. Don't hold the reference
    // across a scene change.
    SceneManager_main& menu() { return *tw.world->find("SceneManager")->get<SceneManager_main>(); }
    // Long enough for a slide to finish. By the measure of the quick-tap cases, where 3 steps are
    // about 50 ms, 40 steps are roughly two thirds of a second.
    void slide_done() { tw.steps(40); }
    struct Panels {
        float main, like, hate, option, info;
    };
    Panels panels() {
        auto& m = menu();
        return {m.mainUI->local_position().y, m.likeUI->local_position().y, m.hateUI->local_position().y,
                m.optionUI->local_position().y, m.infoUI->local_position().y};
    }
};

TEST_F(MenuTest, EachHandlerSetsItsModeAndPanels) {
    struct Step {
        const char* button;
        UI_MODE mode;
        Panels after;
    };
    // One continuous walk: each row starts where the row before it ended, so the order cannot be
    // changed freely. A panel's resting height depends on how it was left. The options rest at 768
    // after their close button but at 888 after the back key, and the info panel does the same.
    // The main panel waits at 572 behind like and scare, and at 768 behind info.
    const Step steps[] = {
        {"btn_like", UI_MODE::LIKE_UI, {572, 0, 888, 888, 888}},
        {"btn_like_options", UI_MODE::OPTION_UI, {572, 768, 888, -38, 888}},
        {"btn_option_close", UI_MODE::LIKE_UI, {572, 0, 888, 768, 888}},
        {"btn_like_options", UI_MODE::OPTION_UI, {572, 768, 888, -38, 888}},
        {"key_back", UI_MODE::LIKE_UI, {572, 0, 888, 888, 888}},
        {"btn_like_back", UI_MODE::MAIN_UI, {0, 888, 888, 888, 888}},
        {"btn_scare", UI_MODE::HATE_UI, {572, 888, 0, 888, 888}},
        {"btn_hate_back", UI_MODE::MAIN_UI, {0, 888, 888, 888, 888}},
        {"btn_info", UI_MODE::INFO_UI, {768, 888, 888, 888, -38}},
        {"btn_info_close", UI_MODE::MAIN_UI, {0, 888, 888, 888, 768}},
        {"btn_info", UI_MODE::INFO_UI, {768, 888, 888, 888, -38}},
        {"key_back", UI_MODE::MAIN_UI, {0, 888, 888, 888, 888}},
    };
    for (const Step& s : steps) {
        press(s.button);
        // Checked before the slide is run out, since the mode changes with the press and not with
        // the arrival.
        EXPECT_EQ(menu().uI_MODE, s.mode) << s.button;
        slide_done();
        const Panels p = panels();
        EXPECT_FLOAT_EQ(p.main, s.after.main) << s.button;
        EXPECT_FLOAT_EQ(p.like, s.after.like) << s.button;
        EXPECT_FLOAT_EQ(p.hate, s.after.hate) << s.button;
        EXPECT_FLOAT_EQ(p.option, s.after.option) << s.button;
        EXPECT_FLOAT_EQ(p.info, s.after.info) << s.button;
    }
    // The walk ended on the main panel, where there is nothing to step back to, so back means
    // leaving the game.
    press("key_back");
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "exit"));
}

TEST_F(MenuTest, OptionsAndInfoShowTheirContentCentredOnScreen) {
    // Measures the content node in UI space and not the panel itself, because these two panels
    // stop at a local height of -38 while their content must be centred at 0.
    auto content_y = [&](const eng::Ref<eng::Node>& panel) {
        return tw.world->find("UIRoot")->get<eng::UIRoot>()->ui_position(*panel->child("content")).y;
    };
    press("btn_info");
    slide_done();
    EXPECT_NEAR(content_y(menu().infoUI), 0.0f, 1.0f);
    press("btn_info_close");
    slide_done();
    press("btn_like");
    slide_done();
    press("btn_like_options");
    slide_done();
    EXPECT_NEAR(content_y(menu().optionUI), 0.0f, 1.0f);
}

// Every button caption of every panel, both pages of the options included, sits inside its
// panel's card, clear of the card's border, at every screen shape.
TEST_F(MenuTest, CaptionsSitInsideTheirPanelAtEveryShape) {
    constexpr float kBorder = 50.0f;  // the card's frame and a margin inside it, in UI units
    const std::pair<int, int> shapes[] = {{1080, 1920}, {768, 1024}, {1080, 2400}, {720, 1560}, {1440, 1920}};
    for (auto [w, h] : shapes) {
        tw.platform.screen.width = w;
        tw.platform.screen.height = h;
        // SetUp has already loaded the menu at the default shape. It is loaded again here so that
        // the layout is built for the new one.
        load("main_ios");
        auto& ui = *tw.world->find("UIRoot")->get<eng::UIRoot>();
        const float root_scale = ui.node().lossy_scale().y;
        int captions = 0;
        for (const auto* panel : {&menu().mainUI, &menu().likeUI, &menu().hateUI, &menu().optionUI, &menu().infoUI}) {
            eng::Node& content = *(*panel)->child("content");
            const auto* card = content.get<eng::UITexture>();
            const float card_y = ui.ui_position(content).y;
            // Dividing by the root's scale turns world size into UI units. A card 600 high at the
            // root's own scale gives 300 - 50 = 250 units of room on either side of its centre.
            const float inside =
                0.5f * static_cast<float>(card->height()) * content.lossy_scale().y / root_scale - kBorder;
            // A std::function, so that the lambda can call itself. It goes through children() and
            // not through find(), which would miss the captions on a page that is turned away.
            std::function<void(eng::Node&)> visit = [&](eng::Node& n) {
                const auto* label = n.get<eng::Label>();
                if (label && n.name().ends_with("_caption")) {
                    ++captions;
                    // Takes a caption as 1.2 times its font size high. A size of 40 at the root's
                    // scale gives a half height of 24, so with 250 units of room its centre may
                    // lie at most 226 from the card's, above or below.
                    const float half = 0.6f * static_cast<float>(label->font_size()) * n.lossy_scale().y / root_scale;
                    EXPECT_LE(std::abs(ui.ui_position(n).y - card_y) + half, inside)
                        << w << "x" << h << ": " << n.name();
                }
                for (const auto& child : n.children()) visit(*child);
            };
            visit(content);
        }
        // Without this, a renamed caption or an empty panel would let the loop pass having checked
        // nothing. The count starts again for each shape.
        EXPECT_GT(captions, 20) << "every panel's captions were looked at";
    }
}

TEST_F(MenuTest, BackDuringASlideIsDroppedAndWorksAfterIt) {
    press("btn_like", 10);
    // Ten steps leave the like panel still moving, so this back arrives in the middle of the
    // slide. The mode already reads LIKE_UI and must stay so.
    press("key_back", 2);
    EXPECT_EQ(menu().uI_MODE, UI_MODE::LIKE_UI);
    slide_done();
    press("key_back");
    EXPECT_EQ(menu().uI_MODE, UI_MODE::MAIN_UI);
}

TEST_F(MenuTest, PressedButtonIgnoresClicksWhileItsSlideRunsAndSoDoOthers) {
    press("btn_like", 10);
    // The pressed button is disabled for the length of its slide. Other buttons are not checked
    // for that, but what they ask for is refused, as the scare press shows.
    EXPECT_FALSE(tw.world->find("btn_like")->get<eng::ButtonMessage>()->enabled());
    press("btn_scare", 1);
    EXPECT_EQ(menu().uI_MODE, UI_MODE::LIKE_UI) << "a second slide while one runs is dropped";
    slide_done();
    EXPECT_TRUE(tw.world->find("btn_like")->get<eng::ButtonMessage>()->enabled());
}

// Quick taps while a panel slides: whatever the order, one panel ends in view and back works.
TEST_F(MenuTest, QuickTapsDuringASlideLeaveExactlyOnePanelInView) {
    // A small step count leaves the slide running for the next tap, while 40 lets it finish first.
    struct Tap {
        const char* button;
        int frames_after;
    };
    struct Case {
        const char* what;
        std::vector<Tap> taps;
        UI_MODE mode;
    };
    // The slide that started first wins. In the last row back is already returning to the main
    // panel, so the wolf button must neither stop it nor open the scare play, and the mode ends as
    // MAIN_UI.
    const Case cases[] = {
        {"options, then all together 50 ms later",
         {{"btn_like", 40}, {"btn_like_options", 3}, {"btn_like_mixed", 1}},
         UI_MODE::OPTION_UI},
        {"info, then things cats love", {{"btn_info", 4}, {"btn_like", 1}}, UI_MODE::INFO_UI},
        {"things cats love, then things cats hate", {{"btn_like", 2}, {"btn_scare", 1}}, UI_MODE::LIKE_UI},
        {"info, then its close", {{"btn_info", 5}, {"btn_info_close", 1}}, UI_MODE::INFO_UI},
        {"options, then their close",
         {{"btn_like", 40}, {"btn_like_options", 2}, {"btn_option_close", 1}},
         UI_MODE::OPTION_UI},
        {"back, then a scare set", {{"btn_scare", 40}, {"key_back", 2}, {"btn_scare_wolf", 1}}, UI_MODE::MAIN_UI},
    };
    // Panels in view stand at 0, or at -38 for options and info, while the others wait at 572 or
    // higher. Zero therefore separates the two groups once the slides are done.
    auto in_view = [&] {
        std::vector<std::string> shown;
        const Panels p = panels();
        const std::pair<const char*, float> ys[] = {
            {"main", p.main}, {"like", p.like}, {"hate", p.hate}, {"options", p.option}, {"info", p.info}};
        for (auto [name, y] : ys)
            if (y <= 0.0f) shown.push_back(name);
        return shown;
    };
    for (const Case& c : cases) {
        load("main_ios");
        for (const Tap& t : c.taps) {
            tw.world->find(t.button)->get<eng::ButtonMessage>()->click();
            tw.steps(t.frames_after);
        }
        slide_done();
        // The checks below go through menu() and make sense only in the menu scene, so a case that
        // left it is reported and the next one begins.
        if (tw.world->scene_name() != "main_ios") {
            ADD_FAILURE() << c.what << ": left the menu for " << tw.world->scene_name();
            continue;
        }
        EXPECT_EQ(menu().uI_MODE, c.mode) << c.what;
        EXPECT_EQ(in_view().size(), 1u) << c.what;
        // Back on the main panel would leave the game instead of changing the panel.
        if (c.mode == UI_MODE::MAIN_UI) continue;
        press("key_back");
        slide_done();
        EXPECT_NE(menu().uI_MODE, c.mode) << c.what << ": back steps away";
        EXPECT_EQ(in_view().size(), 1u) << c.what << ", then back";
    }
}

// Each button is expected to store its own mode, open the scare play and leave HATE_UI as the last
// panel.
TEST_F(MenuTest, ScareButtonsStoreCatAndVacuumCrosswise) {
    const std::pair<const char*, HATE_MODE> cases[] = {{"btn_scare_zombie", HATE_MODE::ZOMIBE},
                                                       {"btn_scare_wolf", HATE_MODE::WOLF},
                                                       {"btn_scare_vacuum", HATE_MODE::VACUUM},
                                                       {"btn_scare_cat", HATE_MODE::CAT}};
    for (auto [button, mode] : cases) {
        // The previous button has moved on to the scare play, so the menu has to be loaded again
        // for each one.
        load("main_ios");
        press("btn_scare");
        slide_done();
        press(button);
        EXPECT_EQ(Statics::hate_MODE, mode) << button;
        EXPECT_EQ(tw.world->scene_name(), "HatePlay");
        EXPECT_EQ(Statics::last_UI_mode, UI_MODE::HATE_UI);
    }
}

TEST_F(MenuTest, MixedModeMakesOneRotationThatTheNextMenuStartEnds) {
    press("btn_like");
    slide_done();
    press("btn_like_mixed");
    EXPECT_EQ(tw.world->scene_name(), "GamePlay_ios");
    EXPECT_EQ(Statics::game_mode, GAME_MODE::MIXED);
    EXPECT_EQ(tw.world->find_all("TotalSet_manager_obj").size(), 1u);
    auto* rotation = Statics::total_set_obj->get<TotalSet_manager>();
    // The rotation has set the target to the first of its sets by the time the play scene is open.
    EXPECT_EQ(Statics::target_obj_set_info, rotation->obj_set_managers[0]);
    seconds(2);
    press("btn_play_lock");
    press("btn_play_close", 3);
    EXPECT_EQ(tw.world->scene_name(), "main_ios");
    // The next menu start ends the rotation: the shared reference is empty and no node of that
    // name is left over.
    EXPECT_FALSE(Statics::total_set_obj);
    EXPECT_TRUE(tw.world->find_all("TotalSet_manager_obj").empty());
    EXPECT_EQ(menu().uI_MODE, UI_MODE::LIKE_UI) << "back on the like panel";
    // No slide is waited for here. The menu starts with the last panel already in place and the
    // main panel at 572.
    EXPECT_FLOAT_EQ(panels().like, 0.0f);
    EXPECT_FLOAT_EQ(panels().main, 572.0f);
}

TEST_F(MenuTest, OptionsFromTheChasePlayOpenAloneAndCloseBackIntoThePlay) {
    press("btn_like");
    slide_done();
    press("btn_like_mixed");
    seconds(2);
    press("btn_play_lock");
    press("btn_play_option", 1);
    EXPECT_EQ(tw.world->scene_name(), "main_ios");
    // The request is used up by the menu start that honours it, so a later ordinary start does not
    // open the options again.
    EXPECT_FALSE(Statics::is_go_to_option_directly);
    EXPECT_EQ(menu().mode, SceneManager_main::MODE::OPTION_DIRECTLY);
    // The other panels are switched off and not just moved out of view, so they cannot take taps
    // behind the options.
    EXPECT_FALSE(menu().mainUI->active_self());
    EXPECT_FALSE(menu().baseUI->active_self());
    EXPECT_FALSE(menu().likeUI->active_self());
    EXPECT_FLOAT_EQ(menu().optionUI->local_position().y, -38.0f);
    EXPECT_TRUE(Statics::total_set_obj) << "the rotation lives on for the play that follows";
    // In this mode close changes the scene and does not slide to the like panel. The rotation kept
    // alive above is what lets mixed mode go on.
    press("btn_option_close");
    EXPECT_EQ(tw.world->scene_name(), "GamePlay_ios");
    EXPECT_EQ(Statics::game_mode, GAME_MODE::MIXED);
}

TEST_F(MenuTest, BackOnOptionsFromTheChasePlayReturnsToThePlayWithItsSet) {
    press("btn_like");
    slide_done();
    press("btn_like_Mice");
    // The set is remembered by address and compared after the round trip. The play must come back
    // to the very same object, so it has to outlive both scene changes.
    const Obj_set_manager* mice = Statics::target_obj_set_info.get();
    seconds(2);
    press("btn_play_lock");
    press("btn_play_option", 1);
    ASSERT_EQ(tw.world->scene_name(), "main_ios");
    press("key_back", 2);
    EXPECT_EQ(tw.world->scene_name(), "GamePlay_ios");
    EXPECT_EQ(Statics::target_obj_set_info.get(), mice);
    // The back key was answered by the return to the play alone and not also taken as leaving the
    // game.
    EXPECT_FALSE(tw.log->has(eng::LogLevel::log, "exit"));
}

class OptionsFromTheScarePlay : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        press("btn_scare");
        slide_done();
        eng::Node& wolf = *tw.world->find("btn_scare_wolf");
        auto& ui = *tw.world->find("UIRoot")->get<eng::UIRoot>();
        wolf_pixel = ui.to_screen(ui.ui_position(wolf));
        // Confirms that the noted pixel really hits the wolf button. Otherwise the later tap test
        // could pass by looking at an empty spot. A failure here also keeps the test body from
        // running.
        ASSERT_EQ(eng::ClickRouter::button_at(*tw.world, wolf_pixel), wolf.get<eng::ButtonMessage>());
        press("btn_scare_wolf");
        ASSERT_EQ(tw.world->scene_name(), "HatePlay");
        // Set before the move, because the menu reads the flag when it starts. The step after the
        // move gives it that start.
        Statics::is_go_to_option_directly = true;
        SceneObj_manager(*tw.world).move_to_scene("main_ios");
        tw.step();
    }
    // Kept as a screen position because the button itself belongs to a menu that has since been
    // unloaded.
    eng::Vec2 wolf_pixel;
};

TEST_F(OptionsFromTheScarePlay, OnlyTheOptionsPanelIsInViewAndTakesTaps) {
    EXPECT_FALSE(menu().hateUI->active_self());
    EXPECT_FALSE(menu().likeUI->active_self());
    EXPECT_FLOAT_EQ(menu().optionUI->local_position().y, -38.0f);
    // Finding no button at that pixel is fine. If there is one, the loop climbs its parents, and
    // reaching null means that it lies outside the options panel.
    if (eng::ButtonMessage* under = eng::ClickRouter::button_at(*tw.world, wolf_pixel)) {
        const eng::Node* n = &under->node();
        while (n && n != menu().optionUI.get()) n = n->parent();
        EXPECT_NE(n, nullptr) << under->node().name() << " is not on the options panel";
    }
    // The hate panel is switched off, so its buttons can no longer be found by name either.
    EXPECT_EQ(tw.world->find("btn_scare_wolf"), nullptr);
}

TEST_F(OptionsFromTheScarePlay, CloseReturnsToTheScarePlay) {
    // Close has to tell the two plays apart: here it leads to the scare play with the wolf still
    // chosen, and no creature set may have been filled in on the way.
    press("btn_option_close");
    EXPECT_EQ(tw.world->scene_name(), "HatePlay");
    EXPECT_EQ(Statics::hate_MODE, HATE_MODE::WOLF);
    EXPECT_FALSE(Statics::target_obj_set_info) << "no chase play was forced without a set";
}

TEST_F(OptionsFromTheScarePlay, BackReturnsToTheScarePlay) {
    // The back key must take the same way out as the close button, without logging an exit.
    press("key_back", 2);
    EXPECT_EQ(tw.world->scene_name(), "HatePlay");
    EXPECT_EQ(Statics::hate_MODE, HATE_MODE::WOLF);
    EXPECT_FALSE(tw.log->has(eng::LogLevel::log, "exit"));
}

}  // namespace
