// The creatures as a cat sees them: in a dichromat's view of the simulator's frames every
// creature's body stands apart from the ground around it, in colour (CIEDE2000) and in
// brightness (Michelson contrast), on every set and at a tall and a short phone screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/Statics.h"
#include "tests/apps/shipped_sim.h"
#include "tests/support/cat_vision.h"
#include "tests/support/set_names.h"

namespace {

using test::Lab;
using test::Linear;

constexpr double kLeastDifference = 20.0;
constexpr double kLeastContrast = 0.25;

// The parts that make a creature's body, by set: what a cat has to tell from the ground.
const std::map<std::string, std::vector<std::string>>& body_parts() {
    static const std::map<std::string, std::vector<std::string>> parts = {
        {"Ladybugs", {"shell"}},         {"Mice", {"body", "head"}},        {"Beetles", {"shell"}},
        {"Fish", {"body", "tail_body"}}, {"Butterflies", {"fore", "hind"}}, {"Flies", {"thorax", "abdomen"}},
    };
    return parts;
}

void descendants_named(eng::Node& n, const std::string& name, std::vector<eng::Node*>& out) {
    for (eng::Node* c : n.live_children()) {
        if (c->name() == name) out.push_back(c);
        descendants_named(*c, name, out);
    }
}

std::vector<eng::Node*> descendants_named(eng::Node& n, const std::string& name) {
    std::vector<eng::Node*> out;
    descendants_named(n, name, out);
    return out;
}

eng::Vec4 part_colour(eng::Node& creature, const std::string& part) {
    const std::vector<eng::Node*> parts = descendants_named(creature, part);
    if (parts.empty()) return {};
    return parts.front()->get<eng::MeshRenderer>()->shared_material()->color("_Color");
}

// Pixels of `with` where it differs from `without`, each with its four neighbours too, so the
// edges that blend into what lies around stay out.
std::vector<bool> inner_mask(const eng::Image& with, const eng::Image& without) {
    const int w = with.width(), h = with.height();
    std::vector<bool> differs(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) differs[static_cast<std::size_t>(y) * w + x] = !(with.at(x, y) == without.at(x, y));
    std::vector<bool> inner(differs.size());
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            inner[i] = differs[i] && differs[i - 1] && differs[i + 1] && differs[i - w] && differs[i + w];
        }
    return inner;
}

struct Box {
    int x0, y0, x1, y1;  // inclusive
};

// Mean of the pixels (in linear light, as seen through `view`) where `keep` says.
template <class Keep>
Linear mean_seen(const eng::Image& img, const test::Matrix3* view, Box box, Keep keep) {
    double r = 0, g = 0, b = 0;
    long n = 0;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            if (!keep(x, y)) continue;
            const eng::Rgba8 p = img.at(x, y);
            Linear c = test::linear_rgb(p.r, p.g, p.b);
            if (view) c = test::seen_through(*view, c);
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    return n ? Linear{r / n, g / n, b / n} : Linear{};
}

struct Apart {
    double difference;  // CIEDE2000
    double contrast;    // Michelson, of luminance
};

struct BodyMeasure {
    std::string creature, part;
    Apart human, protan, deutan;
};

class CatEye : public test::ShippedSim<std::tuple<const char*, std::pair<int, int>>> {
protected:
    // The body parts of the `index`th creature on screen after `seconds` of the set's play, each
    // against the ground around it; nothing when it is not wholly in view.
    std::vector<BodyMeasure> measure(const std::string& set, int width, int height, int seconds, std::size_t index,
                                     std::size_t& on_screen) {
        pounce::SimRunner& runner = start(width, height);
        EXPECT_EQ(runner.run("set target_obj_set_info " + set + "\nscene GamePlay_ios\nseconds " +
                             std::to_string(seconds) + "\n"),
                  0);
        test::hide_all(runner.world(), "UIRoot");
        std::vector<eng::Node*> creatures;
        for (eng::Node* c : runner.world().find_all("created_obj"))
            if (c->active_in_hierarchy()) creatures.push_back(c);
        on_screen = creatures.size();
        if (index >= creatures.size()) return {};
        eng::Node& creature = *creatures[index];
        for (eng::Node* c : creatures)
            if (c != &creature) c->set_active(false);
        const std::string name = kind_of(creature, set);

        const eng::Image with = runner.render();
        creature.set_active(false);
        const eng::Image ground = runner.render();
        creature.set_active(true);
        std::vector<BodyMeasure> bodies;
        for (const std::string& part : body_parts().at(set)) {
            const std::vector<eng::Node*> nodes = descendants_named(creature, part);
            for (eng::Node* n : nodes) n->set_active(false);
            const std::vector<bool> body = inner_mask(with, runner.render());
            for (eng::Node* n : nodes) n->set_active(true);
            Box box{width, height, -1, -1};
            long pixels = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (body[static_cast<std::size_t>(y) * width + x]) {
                        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
                        ++pixels;
                    }
            // Cut by the screen's edge, or turned edge on (a wing in its beat): measured another time.
            if (pixels < 150 || box.x0 <= 1 || box.y0 <= 1 || box.x1 >= width - 2 || box.y1 >= height - 2) return {};
            // The ground under and around the body: its box grown by half its size on every side.
            const int gx = (box.x1 - box.x0) / 2, gy = (box.y1 - box.y0) / 2;
            const Box around{std::max(0, box.x0 - gx), std::max(0, box.y0 - gy), std::min(width - 1, box.x1 + gx),
                             std::min(height - 1, box.y1 + gy)};
            auto apart = [&](const test::Matrix3* view) {
                const Linear b = mean_seen(with, view, box,
                                           [&](int x, int y) { return body[static_cast<std::size_t>(y) * width + x]; });
                const Linear g = mean_seen(ground, view, around, [](int, int) { return true; });
                return Apart{test::ciede2000(test::lab(b), test::lab(g)),
                             test::michelson(test::luminance(b), test::luminance(g))};
            };
            bodies.push_back({name, part, apart(nullptr), apart(&test::kProtanopia), apart(&test::kDeuteranopia)});
        }
        return bodies;
    }

    // The template a creature was made from, told by its body's colour.
    static std::string kind_of(eng::Node& creature, const std::string& set) {
        const std::string& first = body_parts().at(set).front();
        const eng::Vec4 colour = part_colour(creature, first);
        for (const auto& t : Statics::target_obj_set_info->obj_set)
            if (part_colour(*t.get(), first) == colour) return t->name();
        return "?";
    }

    // The set's creatures' templates, by name.
    static std::vector<std::string> kinds() {
        std::vector<std::string> names;
        for (const auto& t : Statics::target_obj_set_info->obj_set) names.push_back(t->name());
        return names;
    }
};

TEST_P(CatEye, EveryBodyStandsApartFromItsGround) {
    const std::string set = std::get<0>(GetParam());
    const auto [width, height] = std::get<1>(GetParam());
    ASSERT_TRUE(body_parts().count(set)) << "name the body parts of the set " << set << " here";

    // Each creature at a few places on the field, as the play moves it over the ground.
    constexpr std::size_t kPlaces = 3;
    std::map<std::string, std::vector<BodyMeasure>> measured;
    std::map<std::string, std::size_t> places;
    std::vector<std::string> wanted;
    auto short_of_places = [&] {
        if (wanted.empty()) return true;
        for (const std::string& kind : wanted)
            if (places[kind] < kPlaces) return true;
        return false;
    };
    for (int seconds = 4; seconds <= 60 && short_of_places(); seconds += 3) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < count; ++i) {
            std::vector<BodyMeasure> m = measure(set, width, height, seconds, i, count);
            if (wanted.empty()) wanted = kinds();
            if (m.empty() || places[m.front().creature] >= kPlaces) continue;
            ++places[m.front().creature];
            for (BodyMeasure& b : m) measured[b.creature].push_back(b);
        }
    }
    for (const std::string& kind : wanted) {
        ASSERT_GT(places[kind], 0u) << kind << " was never wholly in view";
        for (const BodyMeasure& m : measured[kind]) {
            std::cout << std::fixed << std::setprecision(2) << set << " " << width << "x" << height << " " << kind
                      << " " << m.part << ": human " << m.human.difference << "/" << m.human.contrast << ", protan "
                      << m.protan.difference << "/" << m.protan.contrast << ", deutan " << m.deutan.difference << "/"
                      << m.deutan.contrast << "\n";
            for (const auto& [view, a] : {std::pair{"protanope", m.protan}, std::pair{"deuteranope", m.deutan}}) {
                EXPECT_GE(a.difference, kLeastDifference) << kind << " " << m.part << " to a " << view;
                EXPECT_GE(a.contrast, kLeastContrast) << kind << " " << m.part << " to a " << view;
            }
        }
    }
}

std::string case_name(const ::testing::TestParamInfo<CatEye::ParamType>& c) {
    const std::pair<int, int> screen = std::get<1>(c.param);
    return std::string(std::get<0>(c.param)) + "_" + std::to_string(screen.first) + "x" + std::to_string(screen.second);
}

INSTANTIATE_TEST_SUITE_P(Sets, CatEye,
                         ::testing::Combine(::testing::ValuesIn(test::creature_set_names()),
                                            ::testing::Values(std::pair{1080, 1920}, std::pair{750, 1334})),
                         case_name);

// The colour difference against published pairs (Sharma, Wu and Dalal 2005, table 1).
class Ciede2000 : public ::testing::TestWithParam<std::tuple<Lab, Lab, double>> {};

TEST_P(Ciede2000, MatchesThePublishedPairs) {
    const auto [p, q, expected] = GetParam();
    EXPECT_NEAR(test::ciede2000(p, q), expected, 1e-4);
    EXPECT_NEAR(test::ciede2000(q, p), expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Ciede2000,
                         ::testing::Values(std::tuple{Lab{50, 2.6772, -79.7751}, Lab{50, 0, -82.7485}, 2.0425},
                                           std::tuple{Lab{50, 0, 0}, Lab{50, -1, 2}, 2.3669},
                                           std::tuple{Lab{50, 2.5, 0}, Lab{73, 25, -18}, 27.1492},
                                           std::tuple{Lab{50, 2.5, 0}, Lab{61, -5, 29}, 22.8977},
                                           std::tuple{Lab{50, 2.5, 0}, Lab{56, -27, -3}, 31.9030},
                                           std::tuple{Lab{50, 2.5, 0}, Lab{58, 24, 15}, 19.4535},
                                           std::tuple{Lab{60.2574, -34.0099, 36.2677}, Lab{60.4626, -34.1751, 39.4387},
                                                      1.2644}));

// The dichromat's view keeps grey grey and folds red onto green, as the simulation should.
TEST(DichromatView, FoldsRedOntoGreenAndKeepsBlueFromYellow) {
    for (const test::Matrix3* view : {&test::kProtanopia, &test::kDeuteranopia}) {
        const Linear grey = test::seen_through(*view, {0.5, 0.5, 0.5});
        EXPECT_NEAR(grey.r, 0.5, 1e-3);
        EXPECT_NEAR(grey.g, 0.5, 1e-3);
        EXPECT_NEAR(grey.b, 0.5, 1e-3);
        auto seen = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
            return test::lab(test::seen_through(*view, test::linear_rgb(r, g, b)));
        };
        // Red and green of the same lightness look nearly alike; blue and yellow stay far apart.
        EXPECT_LT(test::ciede2000(seen(180, 90, 60), seen(110, 120, 60)), 10.0);
        EXPECT_GT(test::ciede2000(seen(40, 60, 220), seen(230, 210, 40)), 50.0);
    }
}

}  // namespace
