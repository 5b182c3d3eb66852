// Frames drawn in bands on several threads are the same bytes as frames drawn on one, in every
// kind of scene, on frames that lay the ground afresh, that only put it back and that turn it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "engine/backend/desktop/font.h"
#include "engine/render/frame_renderer.h"
#include "game/core/Statics.h"

namespace {

struct Case {
    const char* name;
    int width, height;
    const char* script;  // up to the frames compared
    const char* step;    // run before each compared frame
};

const Case kCases[] = {
    {"menu", 1080, 1920, "scene main_ios\nseconds 2\npress btn_like\nseconds 1\n", "frames 3\n"},
    {"chase_touched", 1080, 1920, "set target_obj_set_info Ladybugs\nscene GamePlay_ios\nseconds 5\ntouch 515 712\n",
     "frames 1\n"},
    {"chase_crowd_odd_screen", 541, 977,
     "set target_obj_set_info Fish\nset max_obj 50\nset target_objs_count 50\nscene GamePlay_ios\nseconds 20\n"
     "touch 270 480\n",
     "frames 2\n"},
    {"flyers", 1536, 2048, "set target_obj_set_info Butterflies\nscene GamePlay_ios\nseconds 5\n", "frames 4\n"},
    {"scare", 1080, 1920, "set hate_MODE WOLF\nscene HatePlay\nseconds 6\n", "frames 5\n"},
    {"bird", 768, 1024, "scene BirdPlay\nseconds 7\n", "frames 5\n"},
    // A touch on the bird shakes the camera: after the first frame the kept lawn is drawn turned.
    {"bird_shaken", 1080, 1920, "scene BirdPlay\nseconds 3.5\ntouch 540 1000\nframes 1\n", "frames 1\n"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BandedFrames : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { Statics::reset(); }
    void TearDown() override { Statics::reset(); }
};

TEST_P(BandedFrames, MatchOneThreadByteForByte) {
    const Case& c = GetParam();
    pounce::SimOptions options;
    options.width = c.width;
    options.height = c.height;
    std::ostringstream out;
    const pounce::SimGame game = pounce::product_game();
    pounce::SimRunner runner(options, out, game);
    ASSERT_EQ(runner.run(c.script), 0) << out.str();
    eng::Font font;
    eng::FrameRenderer one(&font, game.textures(runner.world()), 1);
    eng::FrameRenderer three(&font, game.textures(runner.world()), 3);
    eng::FrameRenderer eight(&font, game.textures(runner.world()), 8);
    for (int frame = 0; frame < 6; ++frame) {
        const std::string step = frame == 0 ? "" : std::string(frame == 3 ? "release\n" : "") + c.step;
        ASSERT_EQ(runner.run(step), 0) << out.str();
        const eng::Image expected = one.render(runner.world());
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(three.render(runner.world()) == expected) << c.name << " frame " << frame << ", 3 threads";
        EXPECT_TRUE(eight.render(runner.world()) == expected) << c.name << " frame " << frame << ", 8 threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BandedFrames, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
