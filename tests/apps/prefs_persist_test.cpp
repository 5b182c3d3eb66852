#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "game/core/Statics.h"

namespace {

std::string run(const std::string& prefs, const std::string& script) {
    Statics::reset();
    pounce::SimOptions o;
    o.prefs_file = prefs;
    std::ostringstream out;
    {
        pounce::SimRunner runner(o, out, pounce::product_game());
        EXPECT_EQ(runner.run(script), 0);
    }
    Statics::reset();
    return out.str();
}

TEST(PrefsAcrossRuns, OptionsChosenInOneRunAreInForceInTheNext) {
    char dir[] = "/tmp/pounce-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/settings.db";
    run(file, "scene main_ios\nframes 2\npress btn_sound_off\npress btn_spd5\npress btn_max1\nframes 2\n");
    const std::string second = run(file, "prefs\nscene main_ios\nframes 2\nstatics\n");
    EXPECT_NE(second.find("out pref is_using_sound=FALSE text"), std::string::npos) << second;
    EXPECT_NE(second.find("out pref anim_speed=5 int"), std::string::npos);
    EXPECT_NE(second.find("out pref max_obj=1 int"), std::string::npos);
    EXPECT_NE(second.find("out Statics.anim_speed=5"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
