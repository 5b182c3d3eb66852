#include <gtest/gtest.h>

#include <limits>

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "tests/support/test_world.h"

namespace eng {
namespace {

// A point far off the screen made a ray of infinities and NaNs, which passed every box test: a
// click at (3.4e38, -3.4e38) tapped the creature in front of the camera. It now hits nothing, for
// both kinds of camera; a point on the screen still hits.
TEST(Raycast, APointBeyondAFloatsReachHitsNothing) {
    constexpr float kMost = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (bool orthographic : {false, true}) {
        test::TestWorld tw;
        tw.platform.screen = {1080, 1920};
        tw.enter_scene("Field");
        Node& cam = tw.world->create("cam");
        cam.set_tag("MainCamera");
        cam.add<Camera>().set_orthographic(orthographic);
        Node& wall = tw.world->create("wall");
        wall.set_position({0.0f, 0.0f, 10.0f});
        wall.add<Collider>().size = {4.0f, 4.0f, 1.0f};

        EXPECT_TRUE(raycast_from_main_camera(*tw.world, {540.0f, 960.0f})) << orthographic;
        for (Vec2 far : {Vec2{kMost, -kMost}, Vec2{-kMost, kMost}, Vec2{kInf, 960.0f},
                         Vec2{std::numeric_limits<float>::quiet_NaN(), 960.0f}})
            EXPECT_FALSE(raycast_from_main_camera(*tw.world, far)) << orthographic << " " << far.x << " " << far.y;
    }
}

}  // namespace
}  // namespace eng
