/*
 * Checks how the scene controller brings scare objects into play: in the order of the set, one at
 * a time and with a short gap between them. The tests step frame by frame and look for the tagged
 * object, since the templates themselves stay inactive. They also cover a controller with nothing
 * to spawn and the 30 s timer for the interstitial, which runs on real time while spawning runs on
 * scaled time.
 */
#include <algorithm>

#include "tests/game/scare/scare_fixture.h"

namespace {

using SpawnTest = test::ScareFixture;

TEST_F(SpawnTest, CopiesFollowTheSetInOrderOneAtATimeEachWithin025sOfTheLast) {
    // At speed 8 a copy is gone after about 6.3 s, so the fifth arrives well within the 3600
    // frames.
    load({"w0", "w1", "w2"}, 8.0f);
    std::vector<std::string> order;
    std::vector<int> gaps;
    int first_at = -1;
    int gone_at = 0;
    bool was_in_play = false;
    for (int frame = 1; order.size() < 5 && frame < 3600; ++frame) {
        tw.step();
        ASSERT_LE(count_in_play(), 1u) << "frame " << frame;
        const eng::Node* now = in_play();
        // The first frame without an object is the start of the gap.
        if (was_in_play && !now) gone_at = frame;
        if (!was_in_play && now) {
            if (order.empty())
                first_at = frame;
            else
                gaps.push_back(frame - gone_at);
            order.push_back(now->name());
        }
        was_in_play = now != nullptr;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"w0", "w1", "w2", "w0", "w1"}));
    EXPECT_EQ(first_at, 15) << "the first comes 0.25 s after the scene starts";
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 15);
    // The loop stops as the fifth copy appears, when only four have been removed.
    EXPECT_EQ(tw.platform.resources.releases(), 5 + 4) << "one asset release per copy and per removal";
    for (const auto& t : manager().wolf_set) EXPECT_FALSE(t->active_self()) << "templates stay inactive";
}

TEST_F(SpawnTest, WithoutASetOrWithAnEmptyOneNothingComesAndTheLoopStopsAtItsError) {
    struct Case {
        const char* what;
        std::vector<std::string> templates;
        HATE_MODE mode;
    };
    const Case cases[] = {{"empty set", {}, HATE_MODE::WOLF},
                          {"hate_MODE names no set", {"w0"}, static_cast<HATE_MODE>(7)}};
    for (const Case& c : cases) {
        // Both cases share one world and log, so earlier errors must not be counted again.
        tw.log->lines.clear();
        load(c.templates, 1.0f, c.mode);
        seconds(3.0);
        EXPECT_EQ(in_play(), nullptr) << c.what;
        const auto errors = std::count_if(tw.log->lines.begin(), tw.log->lines.end(),
                                          [](const auto& l) { return l.level == eng::LogLevel::error; });
        // A loop that went on retrying every 0.25 s would log many errors in 3 s.
        EXPECT_EQ(errors, 1) << c.what;
    }
}

TEST_F(SpawnTest, StartTakesHateModeAndMarksTheInterstitialAfter30RealSeconds) {
    load({"w0"});
    EXPECT_EQ(manager().mode, HATE_MODE::WOLF);
    EXPECT_EQ(manager().play_set(), &manager().wolf_set);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::warn, "Ad_manager"));
    tw.platform.clock.time_scale = 0.0f;
    seconds(29.9);
    EXPECT_FALSE(Statics::is_to_show_interAD);
    EXPECT_EQ(in_play(), nullptr) << "scaled time stood still";
    seconds(0.2);
    EXPECT_TRUE(Statics::is_to_show_interAD);
}

}  // namespace
