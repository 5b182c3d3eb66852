// What the plays look like, measured on the simulator's frames: each set's ground shows a
// texture yet stays calmer than its creatures, every scare scene is lit well enough to read and
// its two looks differ to a cat's eye, and the bird scene's lawn fills the view at every screen
// shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "content/scare/scare_records.h"
#include "engine/render/image.h"
#include "tests/apps/shipped_sim.h"
#include "tests/support/cat_vision.h"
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

// What a cat sees of a figure and of the ground it hides: the pixels where `with` differs from
// `without`, and those same pixels of `without`, each averaged in linear light through a
// dichromat's view.
struct Seen {
    test::Linear figure, behind;
    long pixels = 0;
};

Seen seen_by_a_cat(const eng::Image& with, const eng::Image& without) {
    auto seen = [](eng::Rgba8 p) { return test::seen_through(test::kDeuteranopia, test::linear_rgb(p.r, p.g, p.b)); };
    test::Linear figure, behind;
    long n = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (!(with.at(x, y) == without.at(x, y))) {
                const test::Linear f = seen(with.at(x, y)), b = seen(without.at(x, y));
                figure = {figure.r + f.r, figure.g + f.g, figure.b + f.b};
                behind = {behind.r + b.r, behind.g + b.g, behind.b + b.b};
                ++n;
            }
    if (n == 0) return {};
    const double k = 1.0 / static_cast<double>(n);
    return {{figure.r * k, figure.g * k, figure.b * k}, {behind.r * k, behind.g * k, behind.b * k}, n};
}

double difference(test::Linear a, test::Linear b) { return test::ciede2000(test::lab(a), test::lab(b)); }

// A figure stands out to a cat by its colour or by its brightness.
void expect_stands_out(const Seen& s, const std::string& what) {
    const double colour = difference(s.figure, s.behind);
    const double contrast = test::michelson(test::luminance(s.figure), test::luminance(s.behind));
    std::cout << what << ": colour " << colour << ", contrast " << contrast << ", pixels " << s.pixels << "\n";
    EXPECT_TRUE(colour >= 15.0 || contrast >= 0.25) << what << ": colour " << colour << ", contrast " << contrast;
}

using test::hide_all;

// A scare set by its record, named by its icon.
std::string scare_set_name(const ::testing::TestParamInfo<std::size_t>& info) {
    return content::scare_set_records()[info.param].icon.substr(3);
}

std::vector<std::size_t> scare_sets() {
    std::vector<std::size_t> sets(content::scare_set_records().size());
    for (std::size_t i = 0; i < sets.size(); ++i) sets[i] = i;
    return sets;
}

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

struct NightCase {
    std::size_t set;
    int width, height;
};

void PrintTo(const NightCase& c, std::ostream* os) { *os << c.set << " at " << c.width << "x" << c.height; }

class ScareNight : public test::ShippedSim<NightCase> {};

// The scare scenes' night used to be a near-black plane under a black sky (mean luminance 0.03,
// against 0.15 and more for the chase grounds).
TEST_P(ScareNight, IsLitWellEnoughToRead) {
    const NightCase c = GetParam();
    Statics::hate_MODE = content::scare_set_records()[c.set].mode;
    pounce::SimRunner& runner = start(c.width, c.height);
    ASSERT_EQ(runner.run("scene HatePlay\nseconds 8\n"), 0);
    hide_all(runner.world(), "UIRoot");
    const eng::Image frame = runner.render();
    double sum = 0.0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const eng::Rgba8 p = frame.at(x, y);
            sum += test::luminance(test::linear_rgb(p.r, p.g, p.b));
        }
    const double mean = sum / (frame.width() * frame.height());
    std::cout << "mean luminance " << mean << "\n";
    EXPECT_GE(mean, 0.12);
}

std::vector<NightCase> night_cases() {
    std::vector<NightCase> cases;
    for (std::size_t set : scare_sets())
        for (auto [w, h] : {std::pair{1080, 1920}, std::pair{750, 1334}, std::pair{768, 1024}})
            cases.push_back({set, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SetsAndShapes, ScareNight, ::testing::ValuesIn(night_cases()), [](const auto& night) {
    return content::scare_set_records()[night.param.set].icon.substr(3) + "_" + std::to_string(night.param.width) +
           "x" + std::to_string(night.param.height);
});

class ScareLooks : public test::ShippedSim<std::size_t> {
protected:
    // The set's look `index` as it walks, as a cat sees it: where the frame differs from the
    // same frame without the scare object; its notes and shadow left out.
    Seen look(int index) {
        Statics::reset();
        Statics::hate_MODE = content::scare_set_records()[GetParam()].mode;
        pounce::SimRunner& runner = start(1080, 1920);
        // The second look comes once the first has been sent away.
        EXPECT_EQ(runner.run(index == 0 ? "scene HatePlay\nseconds 10\n"
                                        : "scene HatePlay\nseconds 4\npress btn_tap_scare\nseconds 11\n"),
                  0);
        for (const char* hidden : {"UIRoot", "music_note", "shadow"}) hide_all(runner.world(), hidden);
        const eng::Image with = runner.render();
        runner.world().find_with_tag("hater_obj")->set_active(false);
        return seen_by_a_cat(with, runner.render());
    }
};

TEST_P(ScareLooks, TheTwoLooksDifferPlainlyToACatAndStandOutFromTheirGround) {
    const Seen first = look(0), second = look(1);
    ASSERT_GT(first.pixels, 2000) << "the first look is not on screen";
    ASSERT_GT(second.pixels, 2000) << "the second look is not on screen";
    EXPECT_GE(difference(first.figure, second.figure), 15.0);
    expect_stands_out(first, "the first look");
    expect_stands_out(second, "the second look");
}

INSTANTIATE_TEST_SUITE_P(Sets, ScareLooks, ::testing::ValuesIn(scare_sets()), scare_set_name);

class BirdLook : public test::ShippedSimTest {};

// The bird on its seeds: it stands out from the lawn to a cat, and the seeds are many small
// grains of two kinds, dark and pale, where there was one flat tan disc.
TEST_F(BirdLook, TheBirdStandsOutAndItsSeedsAreGrains) {
    pounce::SimRunner& runner = start(1080, 1920);
    ASSERT_EQ(runner.run("scene BirdPlay\nseconds 8\n"), 0);
    hide_all(runner.world(), "UIRoot");
    const eng::Image frame = runner.render();
    eng::Node* bird = runner.world().find("bird");
    ASSERT_NE(bird, nullptr);
    bird->set_active(false);
    const eng::Image without_bird = runner.render();
    const Seen seen = seen_by_a_cat(frame, without_bird);
    ASSERT_GT(seen.pixels, 5000) << "no bird on screen";
    expect_stands_out(seen, "the bird");

    hide_all(runner.world(), "seeds");
    const Region seeds = region(without_bird, runner.render(), false);
    ASSERT_GT(seeds.pixels, 500) << "no seeds on screen";
    std::cout << "seeds: spread " << seeds.spread << " over " << seeds.pixels << " pixels\n";
    EXPECT_GT(seeds.spread, 40.0) << "the seeds are one flat colour";
}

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
