/*
 * Plays whole sessions on a simulated clock and checks how they end. When the time is up nothing
 * new is sent; creatures still out slow down, get half a minute more and then run off, and the end
 * screen comes once the field is empty. The session length is read from the preferences, so a test
 * stores it before loading the play. Other tests cover the scare play, the words on the end
 * screen, play without a limit and the place of a scare object's sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/screen_pan.h"
#include "engine/backend/desktop/voice_mixer.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "game/catch_log/history_store.h"
#include "game/chase/One_obj_movement.h"
#include "game/core/Cat_options.h"
#include "game/localization/Label_localized.h"
#include "game/scare/SceneManager_HATE.h"
#include "tests/support/game_fixture.h"

namespace {

class PlaySession : public test::GameFixture {
protected:
    // Must come before the load. A test that leaves it out gets a play without a time limit.
    void with_session(int minutes) { tw.platform.prefs->set_int(Cat_options::kSessionMinutesKey, minutes); }
    bool end_shows() const { return tw.world->find("session_end") != nullptr; }
    // Takes the creatures out of the world directly, without touches, to empty the field at a
    // chosen moment.
    void catch_all() {
        for (eng::Node* c : creatures()) tw.world->destroy(*c);
    }
};

TEST_F(PlaySession, AFiveMinuteChaseSpawnsNothingAfterItsTimeAndEndsOnTheLastCatch) {
    with_session(5);
    Statics::max_obj = 3;
    choose_set("Mice");
    load();
    // The waits add up around the limit of 300 s: the field is emptied at 295 s and full again at
    // 299 s, then emptied at 300.5 s and still empty at 305.5 s.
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

// A starved window draws 5 frames a second and caps each step at 0.1 s: the 5-minute play ended
// after 507 s of wall clock, and the catch log counted its minutes the same way. Both now follow
// the time that passed.
TEST_F(PlaySession, AStarvedWindowEndsThePlayAndLogsItsMinutesByTheTimePassed) {
    with_session(5);
    Statics::max_obj = 1;
    choose_set("Mice");
    load();
    const auto starved = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ads->advance(0.1);
            tw.platform.clock.frame = tw.frames++;
            // The game's step is the capped 0.1 s while 0.2 s really pass. The world's frame is
            // called directly so that the clock moves by just these two amounts.
            tw.platform.clock.advance(0.1f, 0.2);
            tw.world->frame();
        }
    };
    // 1495 frames are 299 s of real time but 149.5 s of game steps; five more frames reach 300 s.
    starved(1495);
    EXPECT_FALSE(tw.log->has(eng::LogLevel::log, "session over"));
    starved(5);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::log, "session over")) << "300 s after the play began";
    // Leaving the play is what closes the session in the log. The frame run after it counts too:
    // 1501 frames of 200 ms are 300200 ms, where capped steps would give about half.
    tw.world->load_scene("main_ios");
    starved(1);
    const CatchLog_history log = load_catch_log(*tw.platform.prefs).history;
    ASSERT_EQ(log.sessions.size(), 1u);
    EXPECT_NEAR(static_cast<double>(log.sessions[0].real_ms), 300'200.0, 1.0);
}

TEST_F(PlaySession, CreaturesLeftAfterTheTimeSlowDownThenRunOffAndNoneWalkUnderTheEndScreen) {
    with_session(5);
    Statics::max_obj = 3;
    choose_set("Mice");
    load();
    // Just past the limit the creatures are still there at half pace. The following waits reach
    // 329 s, before the extra half minute is over, then 331 s, when they are leaving, and 336 s,
    // when they have gone.
    seconds(301.0);
    ASSERT_EQ(creatures().size(), 3u);
    for (eng::Node* c : creatures()) EXPECT_FLOAT_EQ(c->get<One_obj_movement>()->session_pace, 0.5f);
    seconds(28.0);
    EXPECT_FALSE(end_shows());
    EXPECT_EQ(creatures().size(), 3u) << "the cat still has its half minute";
    seconds(2.0);
    for (eng::Node* c : creatures()) EXPECT_TRUE(c->get<One_obj_movement>()->is_leaving);
    seconds(5.0);
    EXPECT_TRUE(creatures().empty());
    EXPECT_TRUE(end_shows());
    seconds(120.0);
    EXPECT_TRUE(creatures().empty()) << "the field stays calm under the end screen";
    EXPECT_EQ(tw.world->find("label_session_catches"), nullptr) << "creatures that ran off were not caught";
}

TEST_F(PlaySession, TheScarePlaySendsNoMoreObjectsAndEndsWhenTheLastHasGone) {
    with_session(5);
    Statics::hate_MODE = HATE_MODE::WOLF;
    load("HatePlay");
    seconds(300.0);
    EXPECT_FALSE(tw.world->find_component<SceneManager_HATE>()->is_sending);
    // No one taps here, so the last object has to leave by itself within this minute.
    seconds(60.0);
    EXPECT_EQ(tw.world->find_with_tag("hater_obj"), nullptr);
    EXPECT_TRUE(end_shows());
}

// The end screen's words fit the play and the count: a kind word in place of a bare zero.
struct EndWords {
    const char* scene;
    bool one_caught;
    const char* code;
};

// PlaySession is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SessionEndWords : public PlaySession, public ::testing::WithParamInterface<EndWords> {
protected:
    // A tagged scare object means the scare play, where its button is clicked directly. Otherwise
    // a creature's position is projected to screen pixels and touched for one frame, so the catch
    // goes through the real input path.
    void catch_one() {
        if (eng::Node* obj = tw.world->find_with_tag("hater_obj")) {
            obj->get_in_children<eng::ButtonMessage>()->click();
            return;
        }
        const auto* cam = eng::Camera::main(*tw.world);
        const eng::Vec3 at =
            cam->world_to_screen(creatures().at(0)->position(), tw.platform.screen.width, tw.platform.screen.height);
        tw.platform.input.touches = {{0, {at.x, at.y}}};
        step();
        tw.platform.input.touches.clear();
    }
};

TEST_P(SessionEndWords, NameWhatThePlayCounts) {
    const EndWords& w = GetParam();
    with_session(5);
    Statics::max_obj = 1;
    Statics::hate_MODE = HATE_MODE::WOLF;
    choose_set("Ladybugs");
    load("main_ios");  // brings the translations
    load(w.scene);
    seconds(6.0);
    if (w.one_caught) catch_one();
    // Long enough for the rest of the five minutes, the extra half minute and the run off the
    // field, whether or not something was caught.
    seconds(400.0);
    ASSERT_TRUE(end_shows());
    eng::Node* count = tw.world->find("label_session_catches");
    EXPECT_EQ(count != nullptr, w.one_caught) << "a zero is left unsaid";
    if (count) {
        EXPECT_EQ(count->get<eng::Label>()->text(), "1");
    }
    eng::Node* words = tw.world->find("label_session_caught");
    EXPECT_EQ(words->get<Label_localized>()->localizedCode, w.code);
    EXPECT_FALSE(words->get<eng::Label>()->text().empty());
}

INSTANTIATE_TEST_SUITE_P(BothPlays, SessionEndWords,
                         ::testing::Values(EndWords{"GamePlay_ios", true, "SESSION_CAUGHT"},
                                           EndWords{"GamePlay_ios", false, "SESSION_CAUGHT_NONE"},
                                           EndWords{"HatePlay", true, "SESSION_SCARED"},
                                           EndWords{"HatePlay", false, "SESSION_SCARED_NONE"}));

TEST_F(PlaySession, AnUnlimitedSessionNeverEnds) {
    Statics::max_obj = 1;
    choose_set("Mice");
    load();
    // Four times the length of the five-minute sessions above.
    seconds(20 * 60.0);
    EXPECT_EQ(creatures().size(), 1u);
    EXPECT_FALSE(end_shows());
}

}  // namespace

namespace {

class ScareSound : public test::GameFixture {};

TEST_F(ScareSound, FollowsTheScareObjectAcrossTheScreen) {
    // A sound's place is worked out only for a mixer that plays it there.
    tw.platform.mixer = std::make_unique<eng::VoiceMixer>(48000);
    Statics::hate_MODE = HATE_MODE::WOLF;
    load("HatePlay");
    seconds(6.0);
    eng::Node* obj = tw.world->find_with_tag("hater_obj");
    ASSERT_NE(obj, nullptr);
    const auto* cam = eng::Camera::main(*tw.world);
    const float x = cam->world_to_screen(obj->position(), tw.platform.screen.width, tw.platform.screen.height).x;
    // The expected pan comes from the same screen_pan function, so this shows that the sound
    // follows the object's present x, not that the pan curve is right.
    EXPECT_NEAR(obj->get<eng::AudioSource>()->pan, eng::screen_pan(x, tw.platform.screen.width), 0.011f);
}

}  // namespace
