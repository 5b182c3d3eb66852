/*
 * Loads the menu scene main_ios and checks how the stored options become Statics values, button
 * brightness and the state of the menu music. A stored value has to be in the preferences before
 * load(), because the scene takes it over while it starts; buttons are pressed only after that.
 * Brightness stands for the choice: alpha 1.0 on the chosen button and 0.5 on the others.
 */
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/core/button_values.h"
#include "tests/support/game_fixture.h"

namespace {

class OptionsTest : public test::GameFixture {
protected:
    float alpha(const std::string& button) { return tw.world->find(button)->get<eng::Widget>()->alpha(); }
    // Reads the alphas of buttons 1 to 5 in order, so a chosen value of 3 shows as the 1.0 at
    // index 2.
    std::vector<float> row(const char* prefix) {
        std::vector<float> out;
        for (int i = 1; i <= 5; ++i) out.push_back(alpha(prefix + std::to_string(i)));
        return out;
    }
    eng::AudioSource& music() { return *tw.world->find_with_tag("MainCamera")->get<eng::AudioSource>(); }
};

// Writing them at every menu start undid what another instance on the same store had changed.
TEST_F(OptionsTest, FirstRunLoadsDefaultsShowsThemAndStoresNothing) {
    load("main_ios");
    EXPECT_TRUE(Statics::is_using_sound);
    EXPECT_TRUE(Statics::is_using_vib);
    EXPECT_EQ(Statics::anim_speed, 3);
    EXPECT_EQ(Statics::max_obj, 3);
    EXPECT_EQ(alpha("btn_sound_on"), 1.0f);
    EXPECT_EQ(alpha("btn_sound_off"), 0.5f);
    EXPECT_EQ(alpha("btn_vib_on"), 1.0f);
    EXPECT_EQ(row("btn_spd"), (std::vector<float>{0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
    EXPECT_EQ(row("btn_max"), (std::vector<float>{0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
    EXPECT_TRUE(tw.prefs().entries().empty());
}

TEST_F(OptionsTest, StoredLowerCaseTrueReadsAsOffAndIsLeftAsItIs) {
    tw.prefs().set_text("is_using_sound", "true");
    load("main_ios");
    EXPECT_FALSE(Statics::is_using_sound);
    EXPECT_EQ(tw.prefs().get_text("is_using_sound"), "true");
    EXPECT_FALSE(music().enabled());
}

TEST_F(OptionsTest, SoundButtonsSwitchTheMenuMusicAndStoreAtOnce) {
    load("main_ios");
    press("btn_sound_off");
    EXPECT_FALSE(music().enabled());
    EXPECT_EQ(tw.prefs().get_text("is_using_sound"), "FALSE");
    press("btn_sound_on");
    EXPECT_TRUE(music().enabled());
    EXPECT_EQ(tw.prefs().get_text("is_using_sound"), "TRUE");
    // The first and last match differ only if the music was started twice, once by the load and
    // once by switching the sound back on.
    EXPECT_NE(audio().rfind("MainCamera play bg_menu"), audio().find("MainCamera play bg_menu")) << "plays again";
}

TEST_F(OptionsTest, ASpeedOfSevenIsStoredAndHighlightsNothing) {
    load("main_ios");
    // No button of the row stands for 7, so the value is taken and stored uncapped while all five
    // stay dim.
    tw.world->find("btn_spd2")->get<Btn_targetVal>()->val = 7;
    press("btn_spd2");
    EXPECT_EQ(Statics::anim_speed, 7);
    EXPECT_EQ(tw.prefs().get_int("anim_speed"), 7);
    EXPECT_EQ(row("btn_spd"), (std::vector<float>(5, 0.5f)));
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "7"));
}

}  // namespace
