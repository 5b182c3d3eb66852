// The simulator's screenshots of the chase play: creatures show where `dump` says they are, a
// touch shows its effect, and the same state renders to the same bytes.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "content/pictures/pictures.h"
#include "engine/render/image.h"
#include "tests/apps/shipped_sim.h"

namespace {

std::vector<eng::Vec2> screen_positions(const std::string& trace) {
    std::vector<eng::Vec2> out;
    const std::regex screen(R"(node created_obj .* screen=\(([-0-9.e]+),([-0-9.e]+)\))");
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_search(line, m, screen)) out.push_back({std::stof(m[1]), std::stof(m[2])});
    return out;
}

bool on_screen(eng::Vec2 p, int w, int h) { return p.x >= 20 && p.y >= 20 && p.x < w - 20 && p.y < h - 20; }

eng::Rgba8 pixel_at(const eng::Image& frame, eng::Vec2 screen) {
    return frame.at(static_cast<int>(screen.x), frame.height() - 1 - static_cast<int>(screen.y));
}

using test::hide_all;

class ChaseScreenshot : public test::ShippedSim<std::pair<int, int>> {};

TEST_P(ChaseScreenshot, CreaturesAndTheTouchEffectShowOverTheGround) {
    const auto [width, height] = GetParam();
    pounce::SimRunner& runner = start(width, height);
    ASSERT_EQ(runner.run("set target_obj_set_info Ladybugs\nscene GamePlay_ios\nseconds 5\ndump created_obj\n"), 0);
    const std::vector<eng::Vec2> before = screen_positions(out.str());
    ASSERT_FALSE(before.empty());
    runner.render();  // the frames after this one put back the ground they keep
    // Touch the first creature on screen: it is hit, and the hit effect shows over it.
    eng::Vec2 touched = before[0];
    for (eng::Vec2 p : before)
        if (on_screen(p, width, height)) touched = p;
    out.str("");
    std::ostringstream touch;
    touch << "touch " << touched.x << " " << touched.y << "\nframes 2\nrelease\nframes 1\ndump created_obj\n";
    ASSERT_EQ(runner.run(touch.str()), 0);
    ASSERT_NE(runner.world().find("hit_effect"), nullptr);

    const eng::Image frame = runner.render();
    EXPECT_EQ(runner.render(), frame) << "the same state renders to the same bytes";
    eng::Font font;
    eng::FrameRenderer fresh(&font, content::texture_lookup());
    EXPECT_EQ(fresh.render(runner.world()), frame) << "a renderer with no earlier frames draws the same";
    ASSERT_EQ(frame.width(), width);
    ASSERT_EQ(frame.height(), height);

    // What the ground alone shows at each place: the frame without creatures and effects.
    hide_all(runner.world(), "created_obj");
    hide_all(runner.world(), "EffectParent");
    const eng::Image ground = runner.render();

    std::vector<eng::Vec2> probes = screen_positions(out.str());
    probes.push_back(touched);
    int checked = 0;
    for (eng::Vec2 p : probes) {
        if (!on_screen(p, width, height)) continue;
        ++checked;
        const eng::Rgba8 shown = pixel_at(frame, p), bare = pixel_at(ground, p);
        EXPECT_NE(shown, bare) << "nothing drawn at (" << p.x << ", " << p.y << ")";
    }
    EXPECT_GE(checked, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, ChaseScreenshot, ::testing::Values(std::pair{1080, 1920}, std::pair{1125, 2436}),
                         [](const auto& param_info) {
                             return std::to_string(param_info.param.first) + "x" +
                                    std::to_string(param_info.param.second);
                         });

}  // namespace
