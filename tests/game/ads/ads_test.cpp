/*
 * Checks when ads appear as the player moves between the menu, the chase and the bird scene, and
 * how ad unit ids are read and chosen. The scene tests press buttons, let time pass, then read the
 * simulated ad service in two ways: its state, and the lines it leaves in the recorded audio text.
 * The id tests call the parser and the unit pickers directly. A last fixture swaps in a service
 * whose ads do not load, to show that the game goes on.
 */
#include "engine/core/world.h"
#include "game/ads/Ad_manager.h"
#include "game/ads/ad_ids.h"
#include "tests/support/game_fixture.h"

namespace {

class AdsTest : public test::GameFixture {
protected:
    // Counts the places where the text occurs in the recording, not whole lines, so a prefix such
    // as "ad inter-create" matches whatever unit follows it.
    int count_of(const std::string& line) const {
        const std::string a = audio();
        int n = 0;
        for (std::size_t p = a.find(line); p != std::string::npos; p = a.find(line, p + 1)) ++n;
        return n;
    }
    void menu() {
        tw.world->load_scene("main_ios");
        step();
    }
    // Plays one round from the menu and back, so the menu must be the current scene on entry. The
    // lock is pressed before the close button. The ASSERT at the end leaves only this helper; the
    // calling test runs on after a failure.
    void chase_for(double real_seconds) {
        press("btn_like");
        seconds(1.0);
        press("btn_like_Mice");
        seconds(real_seconds);
        press("btn_play_lock");
        press("btn_play_close", 2);
        step();
        ASSERT_EQ(tw.world->scene_name(), "main_ios");
    }
};

TEST_F(AdsTest, FirstMenuStartMakesTheManagerWhichLoadsABannerLaterStartsShowIt) {
    menu();
    ASSERT_EQ(tw.world->find_all("Ad_manager").size(), 1u);
    // These two waits bracket the moment of creation: no banner after 0.17 seconds, exactly one
    // after 0.22. Loading is a separate step that follows within the next 0.2.
    seconds(0.17);
    EXPECT_EQ(count_of("ad banner-create"), 0);
    seconds(0.05);  // the manager starts a frame after the menu made it
    EXPECT_EQ(count_of("ad banner-create ca-app-pub-7218604371925587/1593048276 bottom"), 1);
    seconds(0.2);
    EXPECT_EQ(count_of("ad banner-load child=false color_bg=9B30FF"), 1);
    seconds(1.0);
    EXPECT_TRUE(ads->state().banner_visible) << "a loaded banner shows by itself";
    chase_for(5);
    EXPECT_FALSE(tw.log->has(eng::LogLevel::warn, "Ad_manager"));
    // The second menu start must find the existing manager instead of adding another, and it shows
    // the banner that is already loaded.
    EXPECT_EQ(tw.world->find_all("Ad_manager").size(), 1u);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "pomi, show banner!!"));
    step();
    // A count of one also proves that the first appearance came from loading alone, without a show
    // call.
    EXPECT_EQ(count_of("ad banner-show"), 1);
    EXPECT_TRUE(ads->state().banner_visible);
}

TEST_F(AdsTest, EachPlayStartHidesTheBannerAndRequestsTwoInterstitials) {
    menu();
    // The wait lets the banner load first, so that the play start has a visible banner to hide.
    seconds(1.0);
    chase_for(2);
    EXPECT_EQ(count_of("ad banner-hide"), 1);
    EXPECT_EQ(count_of("ad inter-create"), 2);
    EXPECT_EQ(count_of("ad inter-destroy"), 1) << "the second request replaces the first";
    EXPECT_EQ(count_of("ad inter-load child=false color_bg=9B30FF"), 2);
}

TEST_F(AdsTest, TheBirdSceneHidesTheBannerAndTheMenuShowsItAgain) {
    menu();
    seconds(1.0);
    ASSERT_TRUE(ads->state().banner_visible);
    press("btn_bird", 2);
    ASSERT_EQ(tw.world->scene_name(), "BirdPlay");
    EXPECT_FALSE(ads->state().banner_visible) << "a paw on the banner would open an ad";
    seconds(50);  // the bird's visit ends and the scene reloads: the banner stays hidden
    EXPECT_FALSE(ads->state().banner_visible);
    press("key_back", 3);
    ASSERT_EQ(tw.world->scene_name(), "main_ios");
    step();
    EXPECT_TRUE(ads->state().banner_visible);
}

TEST_F(AdsTest, OnlyAPlayOfThirtySecondsOfRealTimeShowsAnInterstitialBackInTheMenu) {
    menu();
    seconds(1.0);
    // 29 seconds stays under the limit of thirty, so neither the log message nor an interstitial
    // may follow.
    chase_for(29);
    EXPECT_FALSE(tw.log->has(eng::LogLevel::log, "to show inter AD"));
    EXPECT_EQ(ads->state().inter_shown, 0);
    tw.platform.clock.time_scale = 0.0f;  // the timer counts real time
    press("btn_like", 40);
    tw.platform.clock.time_scale = 1.0f;
    chase_for(31);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "to show inter AD!!!!!!!!!!!!!!!!!!!!!!!!!!"));
    // The flag is cleared once the ad has been shown, otherwise the next return to the menu would
    // find it still set.
    EXPECT_FALSE(Statics::is_to_show_interAD);
    EXPECT_EQ(ads->state().inter_shown, 1);
    EXPECT_EQ(count_of("ad ios-pause true"), 1);
}

TEST_F(AdsTest, TimeScaleZeroDoesNotDelayTheTimer) {
    menu();
    seconds(1.0);
    press("btn_like");
    seconds(1.0);
    press("btn_like_Fish");
    tw.platform.clock.time_scale = 0.0f;
    seconds(30.1);
    // The flag is read during the play, before any return to the menu, where showing the ad would
    // clear it.
    EXPECT_TRUE(Statics::is_to_show_interAD);
}

// A scene without the banner entered soon after a menu start: the banner may not exist yet, may
// be loading, or a show may be on its way. Whichever, it never shows there.
struct EarlyEntry {
    const char* scene;
    int frames;        // after the menu's start
    bool later_start;  // a menu start after a play, which shows the banner rather than making it
};

void PrintTo(const EarlyEntry& e, std::ostream* os) {
    *os << e.scene << " " << e.frames << " frames after the " << (e.later_start ? "later" : "first") << " menu start";
}

// AdsTest already is a GoogleTest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BannerlessScene : public AdsTest, public ::testing::WithParamInterface<EarlyEntry> {};

TEST_P(BannerlessScene, NeverShowsTheBannerWhateverTheTiming) {
    const EarlyEntry e = GetParam();
    // The scenes are loaded directly below, without the menu button that would pick a creature
    // set, so one is chosen up front.
    choose_set("Mice");
    menu();
    // For a later start the banner first gets a second to load, then a play passes, so that the
    // second menu start takes the path that shows an existing banner.
    if (e.later_start) {
        seconds(1.0);
        load("HatePlay");
        seconds(1.0);
        menu();
    }
    for (int i = 0; i < e.frames; ++i) step();
    tw.world->load_scene(e.scene);
    // Checking after every frame catches a banner that flashes up for a single frame and is hidden
    // again.
    for (int i = 0; i < 180; ++i) {
        step();
        ASSERT_FALSE(ads->state().banner_visible) << "frame " << i << " in " << e.scene;
    }
    ASSERT_EQ(tw.world->scene_name(), e.scene);
    // Going back to the menu proves that the banner was held back and not lost.
    menu();
    seconds(0.1);
    EXPECT_TRUE(ads->state().banner_visible) << "the menu shows the banner again";
}

// The frame counts spread the scene change over the stages of creating and loading the banner.
// After a later start the change comes with no frame between, while the show may still be pending.
INSTANTIATE_TEST_SUITE_P(Timings, BannerlessScene,
                         ::testing::Values(EarlyEntry{"BirdPlay", 0, false}, EarlyEntry{"BirdPlay", 5, false},
                                           EarlyEntry{"BirdPlay", 10, false}, EarlyEntry{"BirdPlay", 20, false},
                                           EarlyEntry{"BirdPlay", 30, false}, EarlyEntry{"GamePlay_ios", 5, false},
                                           EarlyEntry{"GamePlay_ios", 20, false}, EarlyEntry{"HatePlay", 5, false},
                                           EarlyEntry{"HatePlay", 20, false}, EarlyEntry{"BirdPlay", 0, true},
                                           EarlyEntry{"GamePlay_ios", 0, true}, EarlyEntry{"HatePlay", 0, true}));

TEST(AdIds, UnitsFollowTheTestSwitchAndThePlatform) {
    std::vector<std::string> problems;
    // Every id has its own digits, so a mixed-up platform or ad kind shows in the comparison.
    // Units use a slash and the app id a tilde.
    const AdIds ids = parse_ad_ids("banner_android = ca-app-pub-1111111111111111/2222222222\n"
                                   "banner_ios = ca-app-pub-1111111111111111/3333333333\n"
                                   "interstitial_android = ca-app-pub-1111111111111111/4444444444\n"
                                   "interstitial_ios = ca-app-pub-1111111111111111/5555555555\n"
                                   "app_id = ca-app-pub-1111111111111111~6666666666\n",
                                   problems);
    EXPECT_TRUE(problems.empty());
    struct Case {
        eng::PlatformKind platform;
        bool test;
        const char* banner;
        const char* inter;
    };
    // With the test switch on, the parsed ids are ignored. The Windows editor takes the Android
    // units, while the macOS editor and Linux desktop take the iOS ones.
    const Case cases[] = {
        {eng::PlatformKind::android, true, "ca-app-pub-3940256099942544/6300978111",
         "ca-app-pub-3940256099942544/1033173712"},
        {eng::PlatformKind::ios, true, "ca-app-pub-3940256099942544/2934735716",
         "ca-app-pub-3940256099942544/5135589807"},
        {eng::PlatformKind::windows_editor, true, "ca-app-pub-3940256099942544/6300978111",
         "ca-app-pub-3940256099942544/1033173712"},
        {eng::PlatformKind::macos_editor, true, "ca-app-pub-3940256099942544/2934735716",
         "ca-app-pub-3940256099942544/5135589807"},
        {eng::PlatformKind::linux_desktop, true, "ca-app-pub-3940256099942544/2934735716",
         "ca-app-pub-3940256099942544/5135589807"},
        {eng::PlatformKind::android, false, "ca-app-pub-1111111111111111/2222222222",
         "ca-app-pub-1111111111111111/4444444444"},
        {eng::PlatformKind::ios, false, "ca-app-pub-1111111111111111/3333333333",
         "ca-app-pub-1111111111111111/5555555555"},
        {eng::PlatformKind::windows_editor, false, "ca-app-pub-1111111111111111/2222222222",
         "ca-app-pub-1111111111111111/4444444444"},
    };
    for (const Case& c : cases) {
        test::NullDevice d;
        d.kind = c.platform;
        const bool android = GET_CURRENT_OS(&d).is_this_android();
        EXPECT_EQ(banner_unit(ids, c.test, android), c.banner) << eng::platform_name(c.platform);
        EXPECT_EQ(interstitial_unit(ids, c.test, android), c.inter) << eng::platform_name(c.platform);
    }
}

TEST(AdIds, ValuesOfTheWrongFormAreRefusedAndTestUnitsStandIn) {
    std::vector<std::string> problems;
    // The banner's numbers are too short, the app id has a slash where a tilde belongs, and colour
    // is no known key.
    const AdIds ids = parse_ad_ids("banner_android = ca-app-pub-123/456\n"
                                   "app_id = ca-app-pub-1111111111111111/6666666666\n"
                                   "colour = blue\n",
                                   problems);
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("line 1"), std::string::npos);
    // A refused unit falls back to its test unit, but the app id has no such replacement and stays
    // empty.
    EXPECT_EQ(ids.banner_android, kTestBannerAndroid);
    EXPECT_TRUE(ids.app_id.empty());
}

class FailingAdsTest : public test::GameFixture {
protected:
    FailingAdsTest() {
        tw.platform.ads = std::make_unique<eng::SimAdService>(0.5, true, [](const std::string&) {});
        // The platform owns the service and ads is a plain pointer, so it must be set again after
        // the replacement, which destroys the service held before.
        ads = static_cast<eng::SimAdService*>(tw.platform.ads.get());
    }
};

TEST_F(FailingAdsTest, AServiceThatNeverLoadsLeavesTheGamePlaying) {
    load("main_ios");
    seconds(2.0);
    press("btn_like");
    seconds(1.0);
    press("btn_like_Ladybugs");
    // Forty seconds is beyond the interstitial limit, so the return to the menu is the moment when
    // one would be due.
    seconds(40.0);
    EXPECT_EQ(creatures().size(), 3u);
    press("btn_play_lock");
    press("btn_play_close", 3);
    seconds(1.0);
    EXPECT_EQ(tw.world->scene_name(), "main_ios");
    EXPECT_EQ(ads->state().inter_shown, 0);
    EXPECT_FALSE(ads->state().banner_visible);
    EXPECT_FALSE(tw.log->has(eng::LogLevel::error, ""));
}

}  // namespace
