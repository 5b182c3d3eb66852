/*
 * Feeds argument lists straight to parse_desktop_options and checks what comes back: a filled
 * result when the line is accepted, or an empty one with a message in the error string when it is
 * refused. Two tables drive it, one pairing good lines with the value expected in each option, the
 * other pairing bad lines with the start of the message.
 */
#include "apps/pounce/desktop/desktop_options.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(DesktopOptions, GoodCommandLines) {
    struct Case {
        Args args;
        int width, height;
        std::string scene, prefs, language;
        eng::PlatformKind platform;
        std::uint64_t frames;
        // A row that names no renderer takes this value, so it also checks that the parser falls
        // back to auto.
        std::string renderer = "auto";
    };
    const auto desk = eng::PlatformKind::linux_desktop;
    // The first row passes nothing, so its values are the defaults that the other rows repeat for
    // whatever they leave out. An option given twice keeps its last value: 800x600 then 600x800
    // ends as 600 wide and 800 high.
    const Case cases[] = {
        {{}, 540, 960, "", "", "", desk, 0},
        {{"--screen", "1080x1920"}, 1080, 1920, "", "", "", desk, 0},
        {{"--screen", "1x16384"}, 1, 16384, "", "", "", desk, 0},
        {{"--scene", "HatePlay", "--frames", "36000"}, 540, 960, "HatePlay", "", "", desk, 36000},
        {{"--platform", "android", "--language", "Japanese"},
         540,
         960,
         "",
         "",
         "Japanese",
         eng::PlatformKind::android,
         0},
        {{"--platform", "ios", "--prefs", "/tmp/p.db"}, 540, 960, "", "/tmp/p.db", "", eng::PlatformKind::ios, 0},
        {{"--screen", "800x600", "--screen", "600x800"}, 600, 800, "", "", "", desk, 0},
        {{"--renderer", "cpu"}, 540, 960, "", "", "", desk, 0, "cpu"},
        {{"--renderer", "cpu", "--renderer", "gpu"}, 540, 960, "", "", "", desk, 0, "gpu"},
        {{"--renderer", "auto"}, 540, 960, "", "", "", desk, 0, "auto"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto o = pounce::parse_desktop_options(c.args, error);
        // Stops at the first refused row, since the lines below read through the result.
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->width, c.width);
        EXPECT_EQ(o->height, c.height);
        EXPECT_EQ(o->scene, c.scene);
        EXPECT_EQ(o->prefs_file, c.prefs);
        EXPECT_EQ(o->language, c.language);
        EXPECT_EQ(o->platform, c.platform);
        EXPECT_EQ(o->frames, c.frames);
        EXPECT_EQ(o->renderer, c.renderer);
    }
}

TEST(DesktopOptions, BadCommandLinesSayWhy) {
    struct Case {
        Args args;
        std::string error;
    };
    // 16385 is one past the largest side the good table accepts. Zero frames is refused when
    // typed, although 0 is what the result holds when the option is absent.
    const Case cases[] = {
        {{"--screen"}, "--screen needs a value"},
        {{"--screen", "540"}, "--screen takes WxH"},
        {{"--screen", "0x960"}, "--screen takes WxH"},
        {{"--screen", "540x16385"}, "--screen takes WxH"},
        {{"--screen", "540x960x2"}, "--screen takes WxH"},
        {{"--screen", "-5x960"}, "--screen takes WxH"},
        {{"--platform", "amiga"}, "--platform takes android, ios"},
        {{"--frames", "0"}, "--frames takes a whole number"},
        {{"--frames", "ten"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--fps", "30"}, "unknown option --fps"},
        {{"--renderer", "vulkan"}, "--renderer takes auto, gpu or cpu"},
        {{"script.txt"}, "unknown option script.txt"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(pounce::parse_desktop_options(c.args, error)) << c.error;
        // Searching back from position 0 can match only at the start, so the table may give just
        // the opening words of a longer message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
