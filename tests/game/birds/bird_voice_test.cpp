// The bird heard through the audio trace: calls while it stands about, a sound as each idle move
// begins and at every hop, none while it flies in, and silence with the sound option off.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/backend/sim/trace_mixer.h"
#include "tests/game/birds/bird_fixture.h"

namespace {

class BirdVoiceTest : public test::BirdFixture {
protected:
    void listen(bool sound) {
        Statics::is_using_sound = sound;
        tw.platform.mixer = std::make_unique<eng::TraceMixer>(trace);
        load();
    }
    int count(const std::string& what) const {
        const std::string text = heard.str();
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    std::ostringstream heard;
    eng::Trace trace{heard};
};

TEST_F(BirdVoiceTest, CallsHopsAndSingsOnceLandedAndIsSilentFlyingIn) {
    listen(true);
    tw.steps(179);
    EXPECT_EQ(count("bird oneshot"), 0) << "flying in: " << heard.str();
    tw.steps(60 * 30);
    EXPECT_GE(count("bird oneshot chirp") + count("bird oneshot song_"), 5) << heard.str();
    EXPECT_GE(count("bird oneshot hop"), 5);
    EXPECT_EQ(count("muted"), 0);
}

TEST_F(BirdVoiceTest, EachIdleMoveIsHeardAsItBegins) {
    listen(true);
    tw.steps(200);  // landed
    struct Case {
        const char* move;
        const char* sound;
    };
    for (const Case c : {Case{"peck", "peck"}, Case{"ruffle", "ruffle"}, Case{"preen", "ruffle"},
                         Case{"worried", "alarm"}, Case{"sing", "song_"}}) {
        for (const std::string& name : manager().aniamtion_strs) anim().set_bool(name, false);
        tw.step();
        const int before = count(std::string("bird oneshot ") + c.sound);
        anim().set_bool(c.move, true);
        tw.step();
        EXPECT_EQ(count(std::string("bird oneshot ") + c.sound), before + 1) << c.move;
    }
}

TEST_F(BirdVoiceTest, SoundOffSilencesTheBird) {
    listen(false);
    tw.steps(60 * 20);
    EXPECT_EQ(count("bird"), 0) << heard.str();
}

}  // namespace
