// Frames with the longest scaled step a script may ask for, and with one past any sense: every
// creature keeps a placement that is a number; after the first it goes on moving as before.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "game/core/Statics.h"

namespace {

class ExtremeTime : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Statics::reset(); }
    void TearDown() override { Statics::reset(); }

    // Where each creature is, after running `script`.
    std::vector<std::string> placements(const std::string& script) {
        out_.str("");
        EXPECT_EQ(runner_.run(script + "dump created_obj\n"), 0);
        std::vector<std::string> found;
        const std::regex pos(R"( pos=(\S+) )");
        const std::string trace = out_.str();
        for (std::sregex_iterator m(trace.begin(), trace.end(), pos), end; m != end; ++m) found.push_back((*m)[1]);
        return found;
    }

    std::ostringstream out_;
    pounce::SimRunner runner_{{}, out_, pounce::product_game()};
};

TEST_P(ExtremeTime, CreaturesStayOnPlacementsThatAreNumbers) {
    placements("set target_obj_set_info " + std::string(GetParam()) + "\nscene GamePlay_ios\nseconds 3\n");
    // Past what a script may ask for: only the engine's own guard stands between this and NaN.
    for (const float scale : {static_cast<float>(pounce::kMaxTimeScale), 3e38f}) {
        runner_.platform().clock.time_scale = scale;
        const std::vector<std::string> then = placements("frames 5\ntimescale 1\nseconds 2\n");
        ASSERT_FALSE(then.empty());
        for (const std::string& p : then) {
            EXPECT_EQ(p.find("nan"), std::string::npos) << "time scale " << scale << ": " << p;
            EXPECT_EQ(p.find("inf"), std::string::npos) << "time scale " << scale << ": " << p;
        }
        if (scale == pounce::kMaxTimeScale) {
            EXPECT_NE(placements("seconds 1\n"), then) << "the creatures move on";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, ExtremeTime, ::testing::Values("Ladybugs", "Mice", "Butterflies", "Fish"));

}  // namespace
