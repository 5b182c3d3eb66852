// Runs every simulator script under tests/scenarios on the shipped game. A script says what its
// trace must hold with "# expect:", "# expect-next:" and "# expect-not:" lines
// (tests/apps/trace_expectations.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "game/core/Statics.h"
#include "tests/apps/trace_expectations.h"

namespace {

namespace fs = std::filesystem;

// Directory order is unspecified, so the sort gives the tests the same order on every machine. The
// list is made when the suite is instantiated, before any test runs.
std::vector<fs::path> scenarios() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(POUNCE_SCENARIO_DIR))
        if (e.path().extension() == ".txt") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

class Scenario : public ::testing::TestWithParam<fs::path> {};

TEST_P(Scenario, TraceHoldsWhatTheScriptExpects) {
    std::ifstream file(GetParam());
    std::stringstream text;
    text << file.rdbuf();
    Statics::reset();
    std::ostringstream out;
    int status = 0;
    {
        // The runner must be gone before the second reset, hence the inner scope. The status is
        // carried out of it and checked afterwards, so a failed script still gets its expectations
        // listed.
        pounce::SimRunner runner({}, out, pounce::product_game());
        status = runner.run(text.str());
    }
    Statics::reset();
    EXPECT_EQ(status, 0);
    for (const std::string& unmet : test::unmet_expectations(text.str(), out.str())) ADD_FAILURE() << unmet;
}

// The file stem becomes the test's name, and GoogleTest takes just letters, digits and underscores
// there: chase_hit.txt works, chase-hit.txt would not.
INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(scenarios()),
                         [](const auto& param_info) { return param_info.param.stem().string(); });

}  // namespace
