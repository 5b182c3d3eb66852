// The field stays a field through the shakes after a touch: a hit creature's scale shake (its
// shadow dips under the ground) and the bird's take-off with the camera shaking. A ground left
// without its picture drew plain white on some of those frames.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/camera.h"
#include "engine/render/image.h"
#include "tests/apps/shipped_sim.h"
#include "tests/support/set_names.h"

namespace {

using test::hide_all;

// Share of the frame's pixels that are white or nearly.
double white_share(const eng::Image& img) {
    long white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const eng::Rgba8 p = img.at(x, y);
            white += p.r > 245 && p.g > 245 && p.b > 245 ? 1 : 0;
        }
    return static_cast<double>(white) / (static_cast<double>(img.width()) * img.height());
}

// Touches the node named `name` for a frame where its centre shows; true when the trace then
// says `sign`, which a hit brings.
bool touched(pounce::SimRunner& runner, const std::ostringstream& out, const char* name, const char* sign) {
    const eng::Node* node = runner.world().find(name);
    if (!node) return false;
    const eng::Screen screen = runner.platform().screen;
    const eng::Vec3 at =
        eng::Camera::main(runner.world())->world_to_screen(node->position(), screen.width, screen.height);
    std::ostringstream line;
    line << "touch " << std::lround(at.x) << ' ' << std::lround(at.y) << "\nframes 1\nrelease\n";
    const std::size_t before = out.str().size();
    return runner.run(line.str()) == 0 && out.str().find(sign, before) != std::string::npos;
}

// The largest white share over `frames` frames, the UI hidden so only the field counts.
double whitest_of(pounce::SimRunner& runner, int frames) {
    double most = 0.0;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(runner.run("frames 1\n"), 0);
        hide_all(runner.world(), "UIRoot");
        most = std::max(most, white_share(runner.render()));
    }
    return most;
}

// No field is white over a fifth of its pixels; a white flash is nearly all of them.
constexpr double kMostWhite = 0.2;

class HitFrames : public test::ShippedSim<const char*> {};

TEST_P(HitFrames, KeepTheGroundPicture) {
    constexpr int kWidth = 750, kHeight = 1334;
    pounce::SimRunner& runner = start(kWidth, kHeight);
    ASSERT_EQ(runner.run(std::string("set target_obj_set_info ") + GetParam() +
                         "\nset max_obj 1\nscene GamePlay_ios\nseconds 3.5\n"),
              0);
    ASSERT_TRUE(touched(runner, out, "created_obj", " oneshot")) << "the touch missed the creature";
    // The hit's scale shake is strongest over its first quarter second.
    EXPECT_LT(whitest_of(runner, 20), kMostWhite);
}

INSTANTIATE_TEST_SUITE_P(Sets, HitFrames, ::testing::ValuesIn(test::creature_set_names()));

class BirdShakeFrames : public test::ShippedSim<std::pair<int, int>> {};

TEST_P(BirdShakeFrames, KeepTheLawnPicture) {
    const auto [width, height] = GetParam();
    pounce::SimRunner& runner = start(width, height);
    ASSERT_EQ(runner.run("scene BirdPlay\nseconds 3.5\n"), 0);
    ASSERT_TRUE(touched(runner, out, "bird", " vibrate")) << "the touch missed the bird";
    // The camera shakes for a second and the bird beats its wings away for longer.
    EXPECT_LT(whitest_of(runner, 90), kMostWhite);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BirdShakeFrames,
                         ::testing::Values(std::pair{750, 1334}, std::pair{1080, 1920}, std::pair{1080, 2400}),
                         test::shape_name);

}  // namespace
