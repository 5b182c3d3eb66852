#pragma once
// The shipped game in the simulator, for tests that look at its frames: the game's global state is
// reset around each test, and each test starts one simulator at the screen size it needs.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "engine/core/world.h"
#include "game/core/Statics.h"

namespace test {

class ShippedSimTest : public ::testing::Test {
protected:
    void SetUp() override { Statics::reset(); }
    void TearDown() override { Statics::reset(); }

    // The simulator, writing its trace to `out`.
    pounce::SimRunner& start(const pounce::SimOptions& options = {}) {
        runner_ = std::make_unique<pounce::SimRunner>(options, out, pounce::product_game());
        return *runner_;
    }
    pounce::SimRunner& start(int width, int height) {
        pounce::SimOptions options;
        options.width = width;
        options.height = height;
        return start(options);
    }

    std::ostringstream out;

private:
    std::unique_ptr<pounce::SimRunner> runner_;
};

// The same for a test over a table of cases.
template <class Param>
class ShippedSim : public ShippedSimTest, public ::testing::WithParamInterface<Param> {};

// "WxH" for a case over screen shapes.
inline std::string shape_name(const ::testing::TestParamInfo<std::pair<int, int>>& shape) {
    return std::to_string(shape.param.first) + "x" + std::to_string(shape.param.second);
}

// Hides every node of that name, to render what lies behind them.
inline void hide_all(eng::World& w, const std::string& name) {
    for (eng::Node* n : w.find_all(name)) n->set_active(false);
}

}  // namespace test
