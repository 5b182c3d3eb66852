/*
 * Checks how the two screen correctors shift an element's x and y, in position and scale, from the
 * authored layout towards their targets. The share of the way depends on how long the screen is:
 * none at 4:3 or below, the whole way at 2436 by 1125, and more beyond that. Corrected builds one
 * element, sets the corrector up and runs the first frame, so a test starts with the first
 * correction done. The later tests cover repetition, the two switches and a change of screen size.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/screen/FHD_corrector_xs.h"
#include "game/screen/FHD_corrector_xs_landscape.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vec3;

// The share is (length / breadth - 4/3) / (2436/1125 - 4/3), or 0 if that is negative. For 1080 by
// 1920 it is 0.44444 / 0.832 = 0.534188; for 1440 by 3200 it is 0.88889 / 0.832 = 1.068376, so it
// is not capped at 1.
struct ScreenCase {
    const char* name;
    int width, height;
    bool landscape;  // which corrector
    float t;         // share of the way to the targets after one correction
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// Authored scale 2 and position 0, targets 1 and 100: one correction gives 2 - t and 100 t.
struct Corrected {
    // Declared before node, whose initializer creates the element in this world.
    test::TestWorld tw;
    eng::Node& node = tw.world->create("element");
    FHD_corrector_base* corrector = nullptr;

    Corrected(int w, int h, bool landscape, bool update = false, bool pos = true, bool scale = true) {
        tw.platform.screen = {w, h};
        node.set_local_scale({2, 2, 7});
        node.set_local_position({0, 0, 7});
        corrector = landscape ? static_cast<FHD_corrector_base*>(&node.add<FHD_corrector_xs_landscape>())
                              : &node.add<FHD_corrector_xs>();
        corrector->is_update = update;
        corrector->is_using_pos = pos;
        // The z targets of 50 differ from the authored 7, so a corrector that touched z would be
        // noticed.
        corrector->fhd_pos = {100, -100, 50};
        corrector->is_using_scale = scale;
        corrector->fhd_scale = {1, 1, 50};
        // The switches and targets must be set by now, because the corrector does its first work
        // in this frame.
        tw.step();
    }
};

class Correction : public testing::TestWithParam<ScreenCase> {};

TEST_P(Correction, MovesTheShareOfTheWayThatTheScreensLengthGives) {
    const ScreenCase& c = GetParam();
    Corrected k(c.width, c.height, c.landscape);
    // For a share near 1e-7 the usual tolerance would also accept no movement. The tight one lets
    // the position, about 8.8e-6 for the portrait case, be told from 0.
    const float tol = c.t < 1e-6f ? 1e-9f : 1e-4f;
    EXPECT_NEAR(k.node.local_position().x, 100.0f * c.t, 100.0f * tol);
    EXPECT_NEAR(k.node.local_position().y, -100.0f * c.t, 100.0f * tol);
    EXPECT_NEAR(k.node.local_scale().x, 2.0f - c.t, tol);
    EXPECT_NEAR(k.node.local_scale().y, 2.0f - c.t, tol);
    EXPECT_EQ(k.node.local_scale().z, 7.0f) << "z is never touched";
    EXPECT_EQ(k.node.local_position().z, 7.0f);
    // One second is four of the repeating corrector's intervals, enough for an unwanted repeat to
    // show.
    k.tw.steps(60);
    EXPECT_NEAR(k.node.local_scale().x, 2.0f - c.t, tol) << "once only without is_update";
}

INSTANTIATE_TEST_SUITE_P(Screens, Correction,
                         testing::Values(ScreenCase{"fhd_portrait", 1080, 1920, false, 0.534188f},
                                         ScreenCase{"reference_long_portrait", 1125, 2436, false, 1.0f},
                                         ScreenCase{"longer_portrait", 1440, 3200, false, 1.068376f},
                                         // 2048/1536 in single precision lies just above 4/3, so both exceed their
                                         // thresholds, each by its own tiny amount.
                                         ScreenCase{"exact_4_3_portrait", 1536, 2048, false, 8.782423e-8f},
                                         ScreenCase{"exact_4_3_landscape", 2048, 1536, true, 5.176654e-8f},
                                         ScreenCase{"reference_long_landscape", 2436, 1125, true, 1.0f},
                                         ScreenCase{"landscape_screen_portrait_corrector", 1920, 1080, false, 0.0f},
                                         ScreenCase{"portrait_screen_landscape_corrector", 1080, 1920, true, 0.0f}),
                         [](const testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.name); });

TEST(Correction, RepeatingCorrectsTwiceInTheFirstFrameThenEveryQuarterSecond) {
    Corrected k(1080, 1920, false, true);
    const float keep = 1.0f - 0.534188f;  // of the distance left, per correction
    // The distance to the target starts at 1 and is multiplied by 0.465812 twice, which leaves a
    // scale of about 1.21698.
    EXPECT_NEAR(k.node.local_scale().x, 1.0f + keep * keep, 1e-4f);
    // The constructor ran frame 0, so this ends on frame 14, just before the quarter second.
    k.tw.steps(14);
    EXPECT_NEAR(k.node.local_scale().x, 1.0f + keep * keep, 1e-4f);
    k.tw.step();  // frame 15: 0.25 s
    EXPECT_NEAR(k.node.local_scale().x, 1.0f + keep * keep * keep, 1e-4f);
    k.corrector->is_update = false;
    // The distance is now 2, so the next correction must give 1 + 2 * 0.465812 = 1.931624.
    k.node.set_local_scale({3, 3, 3});
    k.tw.steps(15);
    EXPECT_NEAR(k.node.local_scale().x, 1.0f + 2.0f * keep, 1e-4f)
        << "is_update was read once; a moved element is followed";
}

TEST(Correction, WithBothSwitchesOffNothingChanges) {
    Corrected k(1440, 3200, false, true, false, false);
    k.tw.steps(30);
    EXPECT_EQ(k.node.local_scale(), Vec3(2, 2, 7));
    EXPECT_EQ(k.node.local_position(), Vec3(0, 0, 7));
}

TEST(Correction, AResizedScreenGetsTheCorrectionForItsSizeInTheNextFrame) {
    Corrected k(1080, 1920, false);
    k.tw.platform.screen = {1125, 2436};
    k.tw.step();
    EXPECT_NEAR(k.node.local_scale().x, 1.0f, 1e-4f) << "the reference long screen: on the targets";
    EXPECT_NEAR(k.node.local_position().y, -100.0f, 1e-2f);
    EXPECT_EQ(k.node.local_scale().z, 7.0f);
    // Worked out from the authored scale 2 this gives 1.465812. Starting from the present scale 1,
    // already on the target, it would stay at 1.
    k.tw.platform.screen = {1080, 1920};
    k.tw.step();
    EXPECT_NEAR(k.node.local_scale().x, 2.0f - 0.534188f, 1e-4f) << "as if started on this screen";
    k.tw.platform.screen = {1920, 1080};
    k.tw.step();
    EXPECT_EQ(k.node.local_scale(), Vec3(2, 2, 7)) << "wider than 4:3: the authored layout";
    EXPECT_EQ(k.node.local_position(), Vec3(0, 0, 7));
    k.tw.steps(30);
    EXPECT_EQ(k.node.local_scale(), Vec3(2, 2, 7)) << "no correction without a change of size";
}

TEST(Correction, ARepeatingCorrectorStartsAgainFromTheAuthoredLayoutOnAResize) {
    Corrected k(1440, 3200, false, true);
    // After a second of corrections the scale has settled close to 1, so the 1.217 expected below
    // can be reached only by going back to the authored 2 first.
    k.tw.steps(60);
    k.tw.platform.screen = {1080, 1920};
    k.tw.step();
    const float keep = 1.0f - 0.534188f;
    EXPECT_NEAR(k.node.local_scale().x, 1.0f + keep * keep, 1e-4f) << "two corrections, as at the start";
}

}  // namespace
