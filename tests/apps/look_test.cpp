// What the plays look like, measured on the simulator's frames: each set's ground shows a
// texture yet stays calmer than its creatures, and the bird scene's lawn fills the view at every
// screen shape.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "engine/render/image.h"
#include "tests/apps/shipped_sim.h"
#include "tests/support/set_names.h"

namespace {

double luma(eng::Rgba8 p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; }

double distance(eng::Rgba8 a, eng::Rgba8 b) {
    return std::sqrt(std::pow(a.r - b.r, 2.0) + std::pow(a.g - b.g, 2.0) + std::pow(a.b - b.b, 2.0));
}

// Mean brightness difference of horizontally and vertically neighbouring pixels, in levels.
double texture_levels(const eng::Image& img, int x0, int y0, int x1, int y1) {
    double sum = 0.0;
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            sum += std::abs(luma(img.at(x, y)) - luma(img.at(x + 1, y))) +
                   std::abs(luma(img.at(x, y)) - luma(img.at(x, y + 1)));
            n += 2;
        }
    return sum / static_cast<double>(n);
}

struct Region {
    eng::Rgba8 mean;
    double spread;  // root mean square colour distance from the mean
    long pixels;
};

// The pixels where `with` differs from `without`, or all of them for `everywhere`.
Region region(const eng::Image& with, const eng::Image& without, bool everywhere) {
    double r = 0, g = 0, b = 0;
    long n = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (everywhere || !(with.at(x, y) == without.at(x, y))) {
                r += with.at(x, y).r;
                g += with.at(x, y).g;
                b += with.at(x, y).b;
                ++n;
            }
    if (n == 0) return {{}, 0.0, 0};
    const eng::Rgba8 mean{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                          static_cast<std::uint8_t>(b / n), 255};
    double spread = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (everywhere || !(with.at(x, y) == without.at(x, y)))
                spread += std::pow(distance(with.at(x, y), mean), 2.0);
    return {mean, std::sqrt(spread / static_cast<double>(n)), n};
}

using test::hide_all;

class SetLook : public test::ShippedSim<const char*> {};

TEST_P(SetLook, GroundShowsTextureAndEveryCreatureStandsOutFromIt) {
    pounce::SimRunner& runner = start(1080, 1920);
    ASSERT_EQ(runner.run(std::string("set target_obj_set_info ") + GetParam() + "\nscene GamePlay_ios\nseconds 6\n"),
              0);
    hide_all(runner.world(), "UIRoot");
    const eng::Image with = runner.render();
    hide_all(runner.world(), "created_obj");
    const eng::Image ground = runner.render();

    const double levels = texture_levels(ground, 0, 0, ground.width() - 1, ground.height() - 1);
    std::cout << GetParam() << ": ground texture " << levels << " levels\n";
    EXPECT_GE(levels, 2.5) << "a flat ground";
    EXPECT_LE(levels, 12.0) << "a ground too busy for the creatures to stand out";

    const Region field = region(ground, ground, true);
    const Region creatures = region(with, ground, false);
    ASSERT_GT(creatures.pixels, 200) << "no creature on screen";
    // The creatures' colour lies further from the ground's mean than the ground's own spread.
    EXPECT_GT(distance(creatures.mean, field.mean), 1.5 * field.spread)
        << "creatures " << int(creatures.mean.r) << "," << int(creatures.mean.g) << "," << int(creatures.mean.b)
        << " on a ground of " << int(field.mean.r) << "," << int(field.mean.g) << "," << int(field.mean.b) << " spread "
        << field.spread;
}

INSTANTIATE_TEST_SUITE_P(Sets, SetLook, ::testing::ValuesIn(test::creature_set_names()));

class BirdLawn : public test::ShippedSim<std::pair<int, int>> {};

TEST_P(BirdLawn, FillsTheViewToTheTopEdge) {
    const auto [width, height] = GetParam();
    pounce::SimRunner& runner = start(width, height);
    ASSERT_EQ(runner.run("scene BirdPlay\nseconds 6\n"), 0);
    hide_all(runner.world(), "UIRoot");
    const eng::Image frame = runner.render();
    // The lawn, the bushes and the flowers are all green or bright; the empty view was near black.
    for (int y : {0, 1, height / 8}) {
        int dark = 0;
        for (int x = 0; x < width; ++x) dark += luma(frame.at(x, y)) < 40.0 ? 1 : 0;
        EXPECT_LT(dark, width / 4) << "row " << y << " is mostly empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BirdLawn,
                         ::testing::Values(std::pair{768, 1024}, std::pair{1080, 1920}, std::pair{900, 2100},
                                           std::pair{1536, 2048}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.first) + "x" + std::to_string(shape.param.second);
                         });

// A tapped zombie sinks and goes whole: once half its height is under the floor, nothing of it
// is drawn (it used to leave the top of its head lying on the ground as a flat slab).
class ScareSink : public test::ShippedSimTest {};

TEST_F(ScareSink, LeavesNothingOnTheFloor) {
    pounce::SimRunner& runner = start();
    ASSERT_EQ(runner.run("set hate_MODE ZOMIBE\nscene HatePlay\nseconds 7\npress btn_tap_scare\nframes 1\n"), 0);
    eng::Node* zombie = runner.world().find_with_tag("hater_obj");
    ASSERT_NE(zombie, nullptr);
    constexpr float kFloorY = -3.0f, kHeight = 4.0f;
    for (int frame = 0; frame < 120 && kFloorY - zombie->position().y < 0.55f * kHeight; ++frame)
        ASSERT_EQ(runner.run("frames 1\n"), 0);
    ASSERT_GE(kFloorY - zombie->position().y, 0.55f * kHeight) << "the zombie did not sink";
    hide_all(runner.world(), "UIRoot");
    const eng::Image sinking = runner.render();
    zombie->set_active(false);
    EXPECT_EQ(runner.render(), sinking) << "part of the zombie still shows above the floor";
}

}  // namespace
