// The texts of the options' second page and of the info panel as the simulator draws them, at
// each phone and tablet shape and in every language: no two drawn boxes overlap, so a caption
// under a button never runs into the caption of the row below.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/apps/shipped_sim.h"

namespace {

struct Drawn {
    std::string node;
    float x, y, w, h;
};

// The `text NODE X Y W H PX TEXT` lines of the trace.
std::vector<Drawn> drawn_texts(const std::string& trace) {
    std::vector<Drawn> out;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string frame, kind, what;
        Drawn d;
        if (words >> frame >> kind >> what && kind == "out" && what == "text" &&
            words >> d.node >> d.x >> d.y >> d.w >> d.h)
            out.push_back(d);
    }
    return out;
}

// A box carries its font's line spacing, and lines a whole number of pixels apart may share one.
constexpr float kShared = 1.5f;

bool overlap(const Drawn& a, const Drawn& b) {
    return a.x + kShared < b.x + b.w && b.x + kShared < a.x + a.w && a.y + kShared < b.y + b.h &&
           b.y + kShared < a.y + a.h;
}

using Case = std::tuple<std::pair<int, int>, const char*, const char*>;

class DrawnTexts : public test::ShippedSim<Case> {};

TEST_P(DrawnTexts, KeepApart) {
    const auto [shape, language, page] = GetParam();
    pounce::SimOptions options;
    options.width = shape.first;
    options.height = shape.second;
    options.language = language;
    auto& runner = start(options);
    const std::string open =
        std::string(page) == "more_options"
            ? "press btn_like\nseconds 1\npress btn_like_options\nseconds 1\npress btn_option_more\n"
            : "press btn_info\n";
    ASSERT_EQ(runner.run("scene main_ios\nframes 2\n" + open + "seconds 1\ntexts\n"), 0);
    const std::vector<Drawn> texts = drawn_texts(out.str());
    ASSERT_GT(texts.size(), 5u) << out.str();
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(overlap(texts[i], texts[j])) << texts[i].node << " runs into " << texts[j].node;
}

std::string case_name(const ::testing::TestParamInfo<Case>& p) {
    const auto& [shape, language, page] = p.param;
    return std::to_string(shape.first) + "x" + std::to_string(shape.second) + "_" + language + "_" + page;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DrawnTexts,
    ::testing::Combine(::testing::Values(std::pair{1080, 1920}, std::pair{750, 1334}, std::pair{768, 1024}),
                       ::testing::Values("English", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"),
                       ::testing::Values("more_options", "info")),
    case_name);

}  // namespace
