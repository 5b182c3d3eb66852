/*
 * Checks how a surface of any shape is cut down to a centred portrait area and how input is moved
 * into it. portrait_area gives the area, and ScreenFit uses such an area to shift touches and the
 * mouse into game coordinates, dropping what falls on the side bars. to_surface goes the other
 * way.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/screen_fit.h"

namespace {

struct FitCase {
    const char* name;
    eng::Screen surface;
    eng::ScreenArea area;
};

// GoogleTest finds this by its name and prints the case's label in failures instead of its raw
// bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class PortraitArea : public testing::TestWithParam<FitCase> {};

TEST_P(PortraitArea, IsTheLargestCentredAreaNoWiderThanThreeToFour) {
    const FitCase& c = GetParam();
    const eng::ScreenArea a = eng::portrait_area(c.surface);
    EXPECT_EQ(a.x, c.area.x);
    EXPECT_EQ(a.width, c.area.width);
    EXPECT_EQ(a.height, c.area.height);
}

// Areas are listed as x, width, height. For 960 by 540 the width is 540 * 3 / 4 = 405 and x is
// (960 - 405) / 2 = 277.5, cut to 277. Surfaces already narrower than 3:4 are kept whole, and an
// empty one still gives a 1 by 1 area.
INSTANTIATE_TEST_SUITE_P(Surfaces, PortraitArea,
                         testing::Values(FitCase{"landscape_16_9", {960, 540}, {277, 405, 540}},
                                         FitCase{"landscape_full_hd", {1920, 1080}, {555, 810, 1080}},
                                         FitCase{"square", {1000, 1000}, {125, 750, 1000}},
                                         FitCase{"exactly_3_4", {768, 1024}, {0, 768, 1024}},
                                         FitCase{"phone_9_16", {1080, 1920}, {0, 1080, 1920}},
                                         FitCase{"phone_9_21", {1080, 2520}, {0, 1080, 2520}},
                                         FitCase{"one_pixel", {1, 1}, {0, 1, 1}}, FitCase{"empty", {0, 0}, {0, 1, 1}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ScreenFit, MovesTouchesAndClicksIntoTheAreaAndDropsThoseOnTheBars) {
    const eng::ScreenFit fit({960, 540});
    EXPECT_EQ(fit.screen().width, 405);
    EXPECT_EQ(fit.screen().height, 540);
    eng::Input in;
    // The area covers x from 277 up to but not including 682, so fingers 1 and 2 sit just inside
    // its edges and finger 3 just outside.
    in.touches = {{0, {100, 200}}, {1, {277, 10}}, {2, {681.5f, 530}}, {3, {682, 300}}};
    in.mouse_down = in.mouse_held = true;
    in.mouse_position = {500, 40};
    fit.map(in);
    ASSERT_EQ(in.touches.size(), 2u) << "the touches on the bars are gone";
    EXPECT_EQ(in.touches[0].finger, 1);
    EXPECT_EQ(in.touches[0].position, eng::Vec2(0, 10));
    EXPECT_EQ(in.touches[1].finger, 2);
    // Only x shifts, by 277: 681.5 becomes 404.5, while y stays because the area has the surface's
    // full height.
    EXPECT_EQ(in.touches[1].position, eng::Vec2(404.5f, 530));
    EXPECT_TRUE(in.mouse_down);
    EXPECT_EQ(in.mouse_position, eng::Vec2(223, 40));
    EXPECT_EQ(fit.to_surface(in.mouse_position), eng::Vec2(500, 40));

    eng::Input bar;
    bar.mouse_down = bar.mouse_held = true;
    bar.mouse_position = {900, 40};
    fit.map(bar);
    EXPECT_FALSE(bar.mouse_down) << "a click on a bar is no click for the game";
    EXPECT_FALSE(bar.mouse_held);
}

TEST(ScreenFit, OnAPortraitSurfaceEveryPointIsTheGamesAsItWas) {
    const eng::ScreenFit fit({1080, 1920});
    eng::Input in;
    // Without bars nothing is dropped, not even touches slightly outside the surface.
    in.touches = {{0, {-3, 5}}, {1, {1085, 1925}}};
    in.mouse_down = true;
    in.mouse_position = {1079, 0};
    fit.map(in);
    ASSERT_EQ(in.touches.size(), 2u);
    EXPECT_EQ(in.touches[0].position, eng::Vec2(-3, 5));
    EXPECT_EQ(in.touches[1].position, eng::Vec2(1085, 1925));
    EXPECT_TRUE(in.mouse_down);
    EXPECT_EQ(in.mouse_position, eng::Vec2(1079, 0));
}

}  // namespace
