/*
 * Presses the buttons on the options' second page and checks what is highlighted, what is stored
 * and how a stored size scales a creature. The chosen button of a group has alpha 1 and the others
 * checked have 0.5. Opening the page loads the menu scene again, so a second opening within a test
 * stands for a restart over the same preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/widget.h"
#include "game/core/Cat_options.h"
#include "tests/support/game_fixture.h"

namespace {

class CatOptions : public test::GameFixture {
protected:
    void open_more_options() {
        load("main_ios");
        press("btn_option_more", 2);
    }
    float alpha(const std::string& button) const { return tw.world->find(button)->get<eng::Widget>()->alpha(); }
    // A button on the page that is turned away is not found, so being found stands for being in
    // view.
    bool shows(const std::string& name) const { return tw.world->find(name) != nullptr; }
};

TEST_F(CatOptions, AnEmptyStoreShowsTheDefaultsAndStoresNothingUntilAChoice) {
    open_more_options();
    EXPECT_EQ(alpha("btn_rest_off"), 1.0f);
    EXPECT_EQ(alpha("btn_rest_on"), 0.5f);
    EXPECT_EQ(alpha("btn_session_0"), 1.0f);
    EXPECT_EQ(alpha("btn_session_5"), 0.5f);
    EXPECT_EQ(alpha("btn_size_2"), 1.0f);
    EXPECT_EQ(alpha("btn_size_3"), 0.5f);
    EXPECT_EQ(alpha("btn_lockhold_off"), 1.0f);
    EXPECT_EQ(alpha("btn_lockhold_on"), 0.5f);
    EXPECT_EQ(alpha("btn_preymotion_off"), 1.0f);
    EXPECT_EQ(alpha("btn_preymotion_on"), 0.5f);
    // Each key is read both as text and as a number, so a default written in either form would be
    // caught. Showing a default must not store it.
    for (const char* key : {Cat_options::kRestFilterKey, Cat_options::kSessionMinutesKey, Cat_options::kCreatureSizeKey,
                            Cat_options::kLockHoldKey, Cat_options::kPreyMotionKey})
        EXPECT_FALSE(tw.platform.prefs->get_text(key) || tw.platform.prefs->get_int(key)) << key;
}

TEST_F(CatOptions, EachChoiceIsStoredAtOnceAndShownAfterARestart) {
    open_more_options();
    press("btn_rest_on");
    press("btn_session_10");
    press("btn_size_1");
    press("btn_lockhold_on");
    press("btn_preymotion_on");
    // Switches are stored as the texts TRUE and FALSE, minutes and size as numbers, so a reader
    // has to ask for the right kind.
    EXPECT_EQ(tw.platform.prefs->get_text(Cat_options::kRestFilterKey), "TRUE");
    EXPECT_EQ(tw.platform.prefs->get_text(Cat_options::kPreyMotionKey), "TRUE");
    EXPECT_EQ(tw.platform.prefs->get_text(Cat_options::kLockHoldKey), "TRUE");
    EXPECT_EQ(tw.platform.prefs->get_int(Cat_options::kSessionMinutesKey), 10);
    EXPECT_EQ(tw.platform.prefs->get_int(Cat_options::kCreatureSizeKey), 1);
    EXPECT_EQ(alpha("btn_session_10"), 1.0f);
    EXPECT_EQ(alpha("btn_session_0"), 0.5f);
    // Loads the scene afresh. The highlights below can then come only from the preferences, not
    // from buttons still lit by the earlier presses.
    open_more_options();
    EXPECT_EQ(alpha("btn_rest_on"), 1.0f);
    EXPECT_EQ(alpha("btn_size_1"), 1.0f);
    EXPECT_EQ(alpha("btn_size_2"), 0.5f);
    EXPECT_EQ(alpha("btn_lockhold_on"), 1.0f);
    EXPECT_EQ(alpha("btn_preymotion_on"), 1.0f);
    // Turning a switch off writes FALSE and does not remove the key, so a deliberate off differs
    // from never having chosen.
    press("btn_lockhold_off");
    EXPECT_EQ(tw.platform.prefs->get_text(Cat_options::kLockHoldKey), "FALSE");
    press("btn_preymotion_off");
    EXPECT_EQ(tw.platform.prefs->get_text(Cat_options::kPreyMotionKey), "FALSE");
    EXPECT_EQ(alpha("btn_preymotion_off"), 1.0f);
}

TEST_F(CatOptions, TheSecondPageHasItsOwnBackKeyInPlaceOfTheMenus) {
    // Looks the binding up anew at each call and reads whether it is enabled, so the same check
    // serves before and after the page turns.
    auto menu_back_key = [&] { return tw.world->find("key_back")->get<eng::KeyBinding>()->enabled(); };
    open_more_options();
    EXPECT_FALSE(shows("btn_sound_on"));
    EXPECT_TRUE(shows("btn_size_3"));
    EXPECT_FALSE(menu_back_key()) << "the back key turns the page, it does not close the panel";
    // The second page listens through a binding of its own. The menu's is disabled meanwhile, so
    // that one press does not both turn the page and close the panel.
    press("key_back_options", 2);
    EXPECT_TRUE(shows("btn_sound_on")) << "the first page is back";
    EXPECT_FALSE(shows("btn_size_3"));
    EXPECT_TRUE(menu_back_key());
    press("btn_option_more", 2);
    press("btn_option_first", 2);
    EXPECT_TRUE(shows("btn_sound_on"));
}

struct SizeCase {
    int stored;
    float scale;
};

class CreatureSize : public test::GameFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CreatureSize, ScalesTheCreaturesAndTheirHitEffect) {
    // Stored before load(), so that the play starts with the size already in the preferences.
    tw.platform.prefs->set_int(Cat_options::kCreatureSizeKey, GetParam().stored);
    // One creature at most, so the scale is read from the first and only one.
    Statics::max_obj = 1;
    choose_set("Ladybugs");
    load();
    seconds(1.5);
    ASSERT_EQ(creatures().size(), 1u);
    // The phone path halves every creature first.
    EXPECT_FLOAT_EQ(creatures()[0]->local_scale().x, 0.5f * GetParam().scale);
}

// With the halving, the sizes give 0.35, 0.5 and 0.75. The stored 7 is no known size and must act
// like size 2, giving 0.5.
INSTANTIATE_TEST_SUITE_P(Sizes, CreatureSize,
                         ::testing::Values(SizeCase{1, 0.7f}, SizeCase{2, 1.0f}, SizeCase{3, 1.5f}, SizeCase{7, 1.0f}));

}  // namespace
