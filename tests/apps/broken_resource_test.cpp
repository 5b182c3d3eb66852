// The shipped game with a damaged resource in its folder: warnings, and the game plays on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "game/core/Statics.h"

namespace {

// Feeds four malformed texts through the same script, which plays a Fish chase, closes it and goes
// on to the wolf scare. The explicit length of 28 on the last text keeps the bytes after its
// embedded NUL.
TEST(BrokenResource, DamagedAdIdentifiersWarnAndEveryPlayStillRuns) {
    for (const std::string& text : {std::string(""), std::string("app_id = \x01\x02\nbanner_android\n= =\n"),
                                    std::string(3000, '\xff'), std::string("app_id = ca-app-pub-1~2\0junk", 28)}) {
        Statics::reset();
        std::ostringstream out;
        int status = -1;
        {
            pounce::SimRunner runner({}, out, pounce::product_game());
            // Added before the script runs, so the first scene already meets the damaged text.
            runner.platform().resources.add_text("Config/ad_ids", text);
            status = runner.run(
                "scene main_ios\nseconds 2\npress btn_like\nseconds 1\npress btn_like_Fish\nseconds 32\n"
                "press btn_play_lock\nframes 2\npress btn_play_close\nseconds 2\npress btn_like_back\nseconds 1\n"
                "press btn_scare\nseconds 1\npress btn_scare_wolf\nseconds 5\nads\n");
        }
        Statics::reset();
        // Read after the inner scope has destroyed the runner, so output from its teardown is
        // checked too.
        const std::string trace = out.str();
        EXPECT_EQ(status, 0);
        EXPECT_NE(trace.find(" warn ad identifiers"), std::string::npos) << trace;
        EXPECT_EQ(trace.find(" error "), std::string::npos) << trace;
        // Shows that the script got past the chase and into the scare play.
        EXPECT_NE(trace.find(" scene HatePlay"), std::string::npos);
    }
}

}  // namespace
