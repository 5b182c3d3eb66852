/*
 * Runs the whole play scene and checks what the spawner and the scene around it do over time.
 * Statics and the chosen set are filled in first, then the scene is loaded and stepped, and the
 * results are read from the field, the log, the audio trace and the preferences. The cases cover
 * how fast and how far the field fills, flying heights, the countdown to the next set, sound, and
 * reloading.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "game/chase/HeightMap_for_flyingObj.h"
#include "game/chase/set_fallback.h"
#include "game/core/TotalSet_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using SpawnerTest = test::GameFixture;

TEST_F(SpawnerTest, FieldFillsOneObjectASecondUpToMaxObj) {
    for (int max : {1, 5}) {
        // The second round loads again in the same fixture, so the counters of the first have to
        // be cleared.
        Statics::reset();
        Statics::max_obj = max;
        choose_set("Ladybugs");
        load();
        std::vector<std::size_t> counts;
        for (int s = 0; s < 7; ++s) {
            seconds(1.0);
            counts.push_back(creatures().size());
        }
        if (max == 1)
            EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 1, 1, 1, 1, 1}));
        else
            EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4, 5, 5, 5}));
        EXPECT_EQ(Statics::target_objs_count, max);
        EXPECT_EQ(Statics::priority_index, max);
    }
}

// A tampered settings file held 2147483647: the field grew by one creature a second for good, each
// crawler checking every older one. The spawner aims for 50 at most and says so once; the value stays.
TEST_F(SpawnerTest, AMaxObjBeyondWhatTheFieldHoldsIsCappedWithOneWarning) {
    Statics::max_obj = 2147483647;
    choose_set("Ladybugs");
    load();
    std::size_t most = 0;
    // At one creature a second, 90 s would go well past 50 without the cap.
    for (int s = 0; s < 90; ++s) {
        seconds(1.0);
        // Keeps the peak rather than the last count, so a brief overshoot shows too.
        most = std::max(most, creatures().size());
    }
    EXPECT_EQ(most, 50u);
    EXPECT_EQ(Statics::target_objs_count, 50);
    EXPECT_EQ(Statics::max_obj, 2147483647);
    int warnings = 0;
    for (const auto& line : tw.log->lines)
        warnings += line.level == eng::LogLevel::warn && line.text.find("max_obj 2147483647") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// `set priority_index 2147483647` made the next creature's increment overflow; it stays at the top,
// and the creatures after it still come on and move.
TEST_F(SpawnerTest, APriorityIndexAtTheTopStaysThere) {
    Statics::max_obj = 3;
    choose_set("Ladybugs");
    load();
    seconds(0.5);
    // At most one creature is on after half a second, so at least two more have to take their
    // index from the top value.
    Statics::priority_index = std::numeric_limits<std::int32_t>::max();
    seconds(3.0);
    EXPECT_EQ(creatures().size(), 3u);
    EXPECT_EQ(Statics::priority_index, std::numeric_limits<std::int32_t>::max());
}

TEST_F(SpawnerTest, FlyingObjectsTakeHeightsInACycleOfSix) {
    Statics::max_obj = 5;
    choose_set("Butterflies");
    load();
    auto* heights = tw.world->find("SceneManager")->get<HeightMap_for_flyingObj>();
    const float base = heights->standard_rootY;
    EXPECT_FLOAT_EQ(base, 2.0f);
    seconds(5.0);
    std::vector<float> got;
    for (const auto& entry : Statics::arraylist_objs_in_field)
        got.push_back(entry->child("root")->local_position().y - base);
    // Exact comparison works because these heights are multiples of 0.5, which floats hold
    // exactly.
    EXPECT_EQ(got, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f, 2.5f}));
    // Each call draws the next height and moves the cycle on. The five butterflies took 0.5 to
    // 2.5, so the sixth draw gives 0 and the seventh starts again at 0.5.
    EXPECT_FLOAT_EQ(heights->get_my_rootY() - base, 0.0f);
    EXPECT_FLOAT_EQ(heights->get_my_rootY() - base, 0.5f);
}

TEST_F(SpawnerTest, CrawlersTakeNoHeight) {
    choose_set("Mice");
    load();
    seconds(3.0);
    auto* heights = tw.world->find("SceneManager")->get<HeightMap_for_flyingObj>();
    // Still at its starting value because no creature drew a height.
    EXPECT_FLOAT_EQ(heights->index_y, 0.0f);
}

TEST_F(SpawnerTest, MixedCountdownMovesToTheNextSetAfter61RealSecondsWhateverTheTimeScale) {
    eng::Node* rotation_tpl = tw.platform.resources.template_at(std::string(kSetRotationTemplate));
    eng::Node& rotation = tw.world->instantiate(*rotation_tpl);
    auto* sets = rotation.get<TotalSet_manager>();
    // The rotation, the mode and the current set have to be in Statics before the load, which
    // takes the place of choose_set here.
    Statics::total_set_obj = &rotation;
    Statics::game_mode = GAME_MODE::MIXED;
    Statics::target_obj_set_info = sets->obj_set_managers[0];
    load();
    tw.platform.clock.time_scale = 0.0f;
    seconds(30.0);
    EXPECT_TRUE(creatures().empty()) << "no spawning at time scale 0";
    auto* label = tw.world->find("label_remainTime")->get<eng::Label>();
    // 61 s less the 30 s played, although game time stood still.
    EXPECT_EQ(label->text(), "31");
    // This makes 60.9 s, just short of the change; the next 0.3 s carry it to 61.2 s.
    seconds(30.9);
    EXPECT_EQ(Statics::target_obj_set_info, sets->obj_set_managers[0]);
    seconds(0.3);
    EXPECT_EQ(Statics::target_obj_set_info, sets->obj_set_managers[1]);
    EXPECT_EQ(sets->set_index, 1);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "0"));
    // The reload shows only after a further step; the same address then proves that the rotation
    // was kept and not built anew.
    tw.step();
    EXPECT_EQ(tw.world->find("TotalSet_manager_obj"), &rotation) << "the rotation survives the reload";
    EXPECT_EQ(tw.platform.prefs->get_text("previous_scene"), "GamePlay_ios");
}

TEST_F(SpawnerTest, NormalModeKeepsTheCountdownLabelEmptyAndHidden) {
    choose_set("Fish");
    load();
    seconds(2.0);
    EXPECT_EQ(tw.world->find("label_remainTime"), nullptr);
}

TEST_F(SpawnerTest, SoundOffSilencesBackgroundTouchAndEveryObject) {
    Statics::is_using_sound = false;
    choose_set("Ladybugs");
    load();
    seconds(2.0);
    const std::string a = audio();
    EXPECT_NE(a.find("MainCamera play bg_garden muted"), std::string::npos) << a;
    for (eng::Node* c : creatures()) EXPECT_FALSE(c->get<eng::AudioSource>()->enabled());
    Statics::reset();
    Statics::is_using_sound = true;
    choose_set("Ladybugs");
    load();
    // The line break right after the name tells this entry from the muted one, where another word
    // follows.
    EXPECT_NE(audio().find("MainCamera play bg_garden\n"), std::string::npos);
}

TEST_F(SpawnerTest, WithoutAChosenSetTheFirstSetOfTheRotationPlaysWithAWarning) {
    load();
    seconds(1.0);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::warn, "no object set was chosen"));
    EXPECT_TRUE(tw.log->has(eng::LogLevel::warn, "Ad_manager"));
    EXPECT_EQ(creatures().size(), 1u);
    EXPECT_FALSE(tw.log->has(eng::LogLevel::error, ""));
}

TEST_F(SpawnerTest, KeyRReloadsWithTheSameSetAndModeWithoutTouchingPreviousScene) {
    choose_set("Beetles");
    load();
    seconds(2.0);
    const auto set = Statics::target_obj_set_info;
    tw.platform.input.keys_down = {eng::Key::r};
    tw.step();
    // The key is down for one frame only, so that the second step shows the reloaded scene without
    // asking for another reload.
    tw.platform.input.keys_down.clear();
    tw.step();
    EXPECT_EQ(Statics::target_obj_set_info, set);
    EXPECT_TRUE(creatures().empty());
    // The countdown's change of set does write this entry, while a reload by key leaves it unset.
    EXPECT_FALSE(tw.platform.prefs->get_text("previous_scene"));
    EXPECT_GE(tw.platform.resources.releases(), 1);
}

}  // namespace
