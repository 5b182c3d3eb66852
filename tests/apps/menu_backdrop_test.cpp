// The menu's backdrop reaches every edge of the screen, from a 3:4 tablet to a 9:21 phone: a
// shorter one left a hard band of the camera's clear colour across the top of every panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/ad_client.h"
#include "engine/core/camera.h"
#include "engine/render/color.h"
#include "tests/apps/shipped_sim.h"

namespace {

class MenuBackdrop : public test::ShippedSim<std::pair<int, int>> {};

TEST_P(MenuBackdrop, FillsTheScreenFromTopToBanner) {
    const auto [width, height] = GetParam();
    pounce::SimRunner& runner = start(width, height);
    ASSERT_EQ(runner.run("scene main_ios\nseconds 2\n"), 0);
    const eng::Vec3 bg = eng::Camera::main(runner.world())->background();
    const eng::Rgba8 clear = eng::to_rgba8({bg.x, bg.y, bg.z, 1.0f});
    const eng::Image& shot = runner.render();
    const int banner = eng::standard_banner_height(runner.platform().screen);
    // The top rows and the rows just above the banner's strip; the panel card lies between.
    for (int y : {0, 1, height / 40, height - banner - 2}) {
        int bare = 0;
        for (int x = 0; x < width; ++x) bare += shot.at(x, y) == clear ? 1 : 0;
        EXPECT_EQ(bare, 0) << "row " << y << " shows the clear colour beyond the backdrop";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuBackdrop,
                         ::testing::Values(std::pair{768, 1024}, std::pair{1080, 1920}, std::pair{1080, 2400},
                                           std::pair{1082, 2402}, std::pair{1080, 2520}),
                         test::shape_name);

}  // namespace
