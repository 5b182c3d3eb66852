#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/screen_pan.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/chase/One_obj_movement.h"
#include "game/core/Cat_options.h"
#include "game/scare/SceneManager_HATE.h"
#include "tests/support/game_fixture.h"

namespace {

class PlaySession : public test::GameFixture {
protected:
    void with_session(int minutes) { tw.platform.prefs->set_int(Cat_options::kSessionMinutesKey, minutes); }
    bool end_shows() const { return tw.world->find("session_end") != nullptr; }
    void catch_all() {
        for (eng::Node* c : creatures()) tw.world->destroy(*c);
    }
};

TEST_F(PlaySession, AFiveMinuteChaseSpawnsNothingAfterItsTimeAndEndsOnTheLastCatch) {
    with_session(5);
    Statics::max_obj = 3;
    choose_set("Mice");
    load();
    seconds(295.0);
    catch_all();
    seconds(4.0);
    EXPECT_EQ(creatures().size(), 3u) << "still in time: the spawner fills the field";
    EXPECT_FALSE(end_shows());
    seconds(1.5);
    catch_all();
    seconds(5.0);
    EXPECT_TRUE(creatures().empty()) << "time is up: nothing new comes";
    EXPECT_TRUE(end_shows());
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "session over"));
}

TEST_F(PlaySession, CreaturesLeftAfterTheTimeSlowDownAndTheEndFollowsThirtySecondsLater) {
    with_session(5);
    Statics::max_obj = 2;
    choose_set("Mice");
    load();
    seconds(301.0);
    for (eng::Node* c : creatures()) EXPECT_FLOAT_EQ(c->get<One_obj_movement>()->session_pace, 0.5f);
    seconds(25.0);
    EXPECT_FALSE(end_shows());
    seconds(6.0);
    EXPECT_TRUE(end_shows());
    EXPECT_EQ(tw.world->find("label_session_catches")->get<eng::Label>()->text(), "0");
}

TEST_F(PlaySession, TheScarePlaySendsNoMoreObjectsAndEndsWhenTheLastHasGone) {
    with_session(5);
    Statics::hate_MODE = HATE_MODE::WOLF;
    load("HatePlay");
    seconds(300.0);
    EXPECT_FALSE(tw.world->find_component<SceneManager_HATE>()->is_sending);
    seconds(60.0);
    EXPECT_EQ(tw.world->find_with_tag("hater_obj"), nullptr);
    EXPECT_TRUE(end_shows());
}

TEST_F(PlaySession, AnUnlimitedSessionNeverEnds) {
    Statics::max_obj = 1;
    choose_set("Mice");
    load();
    seconds(20 * 60.0);
    EXPECT_EQ(creatures().size(), 1u);
    EXPECT_FALSE(end_shows());
}

}  // namespace

namespace {

class ScareSound : public test::GameFixture {};

TEST_F(ScareSound, FollowsTheScareObjectAcrossTheScreen) {
    Statics::hate_MODE = HATE_MODE::WOLF;
    load("HatePlay");
    seconds(6.0);
    eng::Node* obj = tw.world->find_with_tag("hater_obj");
    ASSERT_NE(obj, nullptr);
    const auto* cam = eng::Camera::main(*tw.world);
    const float x = cam->world_to_screen(obj->position(), tw.platform.screen.width, tw.platform.screen.height).x;
    EXPECT_NEAR(obj->get<eng::AudioSource>()->pan, eng::screen_pan(x, tw.platform.screen.width), 0.011f);
}

}  // namespace
