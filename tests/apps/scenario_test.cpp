// Runs one simulator script on the shipped game: `scenario_test FILE`. CTest runs it once per file
// under tests/scenarios, found when the build is configured, so a new script runs at the next build
// without a relink. A script says what its trace must hold with "# expect:", "# expect-next:" and
// "# expect-not:" lines (tests/apps/trace_expectations.h).
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "game/core/Statics.h"
#include "tests/apps/trace_expectations.h"

namespace {

std::string script_path;

TEST(Scenario, TraceHoldsWhatTheScriptExpects) {
    std::ifstream file(script_path);
    ASSERT_TRUE(file) << "cannot read the script " << script_path;
    std::stringstream text;
    text << file.rdbuf();
    Statics::reset();
    std::ostringstream out;
    int status = 0;
    {
        pounce::SimRunner runner({}, out, pounce::product_game());
        status = runner.run(text.str());
    }
    Statics::reset();
    EXPECT_EQ(status, 0);
    for (const std::string& unmet : test::unmet_expectations(text.str(), out.str())) ADD_FAILURE() << unmet;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: scenario_test [gtest options] SCRIPT\n";
        return 2;
    }
    script_path = argv[1];
    return RUN_ALL_TESTS();
}
