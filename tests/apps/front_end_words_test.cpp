// What the front ends draw outside the game's scenes (the ad placeholders, the page's closing
// screen) speaks the language the menu shows, and follows its switch.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "apps/pounce/game_text.h"
#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "game/core/Statics.h"

namespace {

TEST(FrontEndWords, AdPlaceholdersAndThePagesQuitScreenFollowTheLanguageSwitch) {
    Statics::reset();
    pounce::SimOptions options;
    const pounce::SimGame game = pounce::product_game();
    std::ostringstream out;
    pounce::SimRunner runner(options, out, game);
    const eng::AdOverlay::TextSource ad = pounce::ad_texts(game.text);
    ASSERT_EQ(runner.run("scene main_ios\nframes 2\n"), 0);
    std::set<std::string> notes, quit;
    for (const char* mark : {"Advertisement", "広告", "광고", "广告", "廣告"}) {
        EXPECT_EQ(ad().mark, mark);
        notes.insert(ad().note);
        quit.insert(game.text("PAGE_PLAY_AGAIN", ""));
        ASSERT_EQ(runner.run("press btn_language\nframes 1\n"), 0);
    }
    EXPECT_EQ(notes.size(), 5u) << "a note of its own in each language";
    EXPECT_EQ(quit.size(), 5u) << "a quit screen of its own in each language";
    EXPECT_EQ(ad().mark, "Advertisement") << "the switch wraps";
    EXPECT_EQ(out.str().find(" warn "), std::string::npos) << out.str();
    Statics::reset();
}

}  // namespace
