// The catch log's observer takes no part in play: a scenario's trace is the same with it and without it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "game/core/Statics.h"

namespace {

// Runs the script a line at a time, with one frame after each scene load so that the observer can
// be taken out before the play begins.
std::string trace_of(const std::string& script, bool with_observer) {
    Statics::reset();
    std::ostringstream out;
    {
        pounce::SimRunner runner({}, out, pounce::product_game());
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_EQ(runner.run(line + "\n"), 0) << line;
            if (line.rfind("scene ", 0) != 0) continue;
            EXPECT_EQ(runner.run("frames 1\n"), 0);
            eng::Node* observer = runner.world().find("CatchLog");
            EXPECT_EQ(observer != nullptr, line.find("Play") != std::string::npos) << line;
            if (observer && !with_observer) runner.world().destroy(*observer);
        }
    }
    Statics::reset();
    return out.str();
}

TEST(CatchLogObserver, LeavesTheTraceOfAPlayAsItIs) {
    for (const char* name : {"chase_normal_ladybugs.txt", "hate_play.txt"}) {
        SCOPED_TRACE(name);
        std::ifstream file(std::string(POUNCE_SCENARIO_DIR) + "/" + name);
        std::stringstream script;
        script << file.rdbuf();
        ASSERT_FALSE(script.str().empty());
        const std::string with = trace_of(script.str(), true);
        EXPECT_NE(with.find("scene "), std::string::npos);
        EXPECT_EQ(with, trace_of(script.str(), false));
    }
}

}  // namespace
