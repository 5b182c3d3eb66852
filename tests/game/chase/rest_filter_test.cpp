/*
 * Replays timed lists of touches through the filter that leaves out resting paws, then measures
 * what the filter does to hits in play. Each table case is a sequence whose later steps depend on
 * what the filter saw in the earlier ones. The play tests hold three touches still for a minute,
 * with the preference on and off, and compare the hits after 2 s with those after 60 s.
 */
#include "game/chase/Rest_filter.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "game/core/Cat_options.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr float kWidth = 1000.0f;  // a radius of 40 pixels

struct Step {
    double at;
    std::vector<eng::Touch> touches;
    std::vector<int> counted;  // fingers
};

struct RestCase {
    const char* name;
    std::vector<Step> steps;
};

class RestFilterCases : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestFilterCases, CountsTheTouchesThatAreNotResting) {
    // One filter serves the whole case, since it has to remember where and since when each finger
    // has been still.
    Rest_filter filter;
    for (const Step& s : GetParam().steps) {
        std::vector<int> got;
        for (const eng::Touch& t : filter.counted(s.touches, s.at, kWidth)) got.push_back(t.finger);
        EXPECT_EQ(got, s.counted) << "at " << s.at;
    }
}

const eng::Vec2 kHere{500, 500};

// A touch still counts at exactly 2.0 s and rests at 2.05 s. The wobble of (30, -20) is about 36
// pixels, inside the radius of 40, while 45 is outside and restarts the clock at 3.1 s: at 5.0 s
// only 1.9 s have passed, at 5.2 s 2.1 s. An empty list makes the filter forget the finger, so the
// same spot counts afresh. Finger 1 has its own clock from 2.5 s and rests by 4.6 s.
INSTANTIATE_TEST_SUITE_P(
    Touches, RestFilterCases,
    ::testing::Values(
        RestCase{
            "StillTouchCountsForTwoSecondsThenNot",
            {{0.0, {{0, kHere}}, {0}}, {2.0, {{0, kHere}}, {0}}, {2.05, {{0, kHere}}, {}}, {30.0, {{0, kHere}}, {}}}},
        RestCase{"WobbleWithinTheRadiusStillRests",
                 {{0.0, {{0, kHere}}, {0}}, {2.5, {{0, kHere + eng::Vec2(30, -20)}}, {}}}},
        RestCase{"MovingBeyondTheRadiusCountsAgain",
                 {{0.0, {{0, kHere}}, {0}},
                  {3.0, {{0, kHere}}, {}},
                  {3.1, {{0, kHere + eng::Vec2(45, 0)}}, {0}},
                  {5.0, {{0, kHere + eng::Vec2(45, 0)}}, {0}},
                  {5.2, {{0, kHere + eng::Vec2(45, 0)}}, {}}}},
        RestCase{"LiftingAndTouchingAgainCounts",
                 {{0.0, {{0, kHere}}, {0}}, {3.0, {{0, kHere}}, {}}, {3.1, {}, {}}, {3.2, {{0, kHere}}, {0}}}},
        RestCase{
            "OtherFingersCountOnTheirOwn",
            {{0.0, {{0, kHere}}, {0}}, {2.5, {{0, kHere}, {1, kHere}}, {1}}, {4.6, {{0, kHere}, {1, kHere}}, {}}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Three paws put down on three creatures and held for a minute.
class RestingPawPlay : public test::GameFixture {
protected:
    int hits_with_paws_held_for_a_minute(bool filter) {
        // The preference, like the creature limit, is in place before the scene loads.
        tw.platform.prefs->set_text(Cat_options::kRestFilterKey, filter ? "TRUE" : "FALSE");
        Statics::max_obj = 3;
        choose_set("Ladybugs");
        load();
        seconds(4.0);
        const auto* cam = eng::Camera::main(*tw.world);
        std::vector<eng::Touch> paws;
        for (eng::Node* c : creatures()) {
            const eng::Vec3 s =
                cam->world_to_screen(c->position(), tw.platform.screen.width, tw.platform.screen.height);
            // The paws stay at these screen points while the creatures move on, so later hits come
            // from creatures that get under them.
            paws.push_back({static_cast<int>(paws.size()), {s.x, s.y}});
        }
        EXPECT_EQ(paws.size(), 3u);
        tw.platform.input.touches = paws;
        seconds(2.0);
        first_two_seconds = hits();
        seconds(58.0);
        return hits();
    }
    // Counts from the start of the log, so a later call includes the earlier hits.
    int hits() const {
        return static_cast<int>(std::count_if(tw.log->lines.begin(), tw.log->lines.end(),
                                              [](const auto& l) { return l.text == "hited!!!"; }));
    }
    int first_two_seconds = 0;
};

TEST_F(RestingPawPlay, WithTheFilterOnStillPawsHitOnlyInTheirFirstTwoSeconds) {
    const int total = hits_with_paws_held_for_a_minute(true);
    EXPECT_GE(first_two_seconds, 3);
    EXPECT_EQ(total, first_two_seconds);
    EXPECT_EQ(tw.world->find_all("click_effect").size(), 0u) << "a resting paw shows no click effect";
}

TEST_F(RestingPawPlay, WithTheFilterOffStillPawsKeepHitting) {
    const int total = hits_with_paws_held_for_a_minute(false);
    EXPECT_GE(first_two_seconds, 3);
    EXPECT_GT(total, first_two_seconds + 5);
}

}  // namespace
