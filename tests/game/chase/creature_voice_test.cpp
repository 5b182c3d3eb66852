// The creatures heard through the desktop's mixer: each voice plays while its creature moves,
// sounds from where the creature is on screen, stops at a hit, and nothing plays with sound off.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/chase/creature_voice.h"
#include "engine/audio/audio.h"
#include "engine/audio/screen_pan.h"
#include "engine/backend/desktop/voice_mixer.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "tests/support/game_fixture.h"

namespace {

class CreatureVoiceTest : public test::GameFixture {
protected:
    void start(bool sound, int creatures) {
        auto mixer = std::make_unique<eng::VoiceMixer>(48000);
        voices = mixer.get();
        tw.platform.mixer = std::move(mixer);
        Statics::is_using_sound = sound;
        Statics::max_obj = creatures;
        choose_set("Mice");
        load();
        // The background aside, so that only voices are heard.
        if (eng::Node* cam = tw.world->find_with_tag("MainCamera")) cam->get<eng::AudioSource>()->set_enabled(false);
    }
    // Left and right power of the next 50 ms of the mix.
    std::pair<double, double> listen() {
        std::vector<float> out(2 * 2400);
        voices->mix_stereo(out.data(), 2400);
        double left = 0.0, right = 0.0;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            left += out[i] * out[i];
            right += out[i + 1] * out[i + 1];
        }
        return {left, right};
    }
    float screen_x(const eng::Node& n) const {
        const auto* cam = eng::Camera::main(*tw.world);
        return cam->world_to_screen(n.position(), tw.platform.screen.width, tw.platform.screen.height).x;
    }
    eng::VoiceMixer* voices = nullptr;
};

TEST_F(CreatureVoiceTest, AVoiceFollowsItsCreatureAcrossTheStereoField) {
    start(true, 1);
    seconds(1.5);
    ASSERT_EQ(creatures().size(), 1u);
    eng::Node& mouse = *creatures()[0];
    bool heard_left = false, heard_right = false;
    int heard = 0;
    for (int i = 0; i < 40 && !creatures().empty(); ++i) {
        seconds(0.2);
        if (!mouse.get<content::CreatureVoice>()->sounding()) continue;
        const float pan = eng::screen_pan(screen_x(mouse), tw.platform.screen.width);
        const auto [left, right] = listen();
        if (left + right <= 0.0) continue;
        // Equal-power panning: the balance of the two channels is the sine of the pan's angle.
        const double balance = (right - left) / (right + left);
        EXPECT_NEAR(balance, std::sin(pan * std::numbers::pi / 2.0), 0.1) << "at pan " << pan;
        ++heard;
        // How far it is from the listener, which picks the voices heard when many play (as of the
        // frame's start, within a small step).
        const eng::Vec3 listener = eng::Camera::main(*tw.world)->node().position();
        EXPECT_NEAR(mouse.get<eng::AudioSource>()->distance, glm::distance(mouse.position(), listener), 0.2f);
        heard_left |= pan < -0.3f;
        heard_right |= pan > 0.3f;
    }
    EXPECT_GE(heard, 5);
    EXPECT_TRUE(heard_left && heard_right) << "the mouse was not heard on both sides";
}

TEST_F(CreatureVoiceTest, AHitStopsTheVoice) {
    start(true, 1);
    seconds(1.5);
    ASSERT_EQ(creatures().size(), 1u);
    eng::Node& mouse = *creatures()[0];
    ASSERT_TRUE(mouse.get<content::CreatureVoice>()->sounding());
    const auto* cam = eng::Camera::main(*tw.world);
    const eng::Vec3 s = cam->world_to_screen(mouse.position(), tw.platform.screen.width, tw.platform.screen.height);
    tw.platform.input.touches = {{0, {s.x, s.y}}};
    tw.step();
    tw.platform.input.touches.clear();
    tw.steps(2);
    EXPECT_FALSE(mouse.get<content::CreatureVoice>()->sounding());
    // Past the hit's sound, a third of a second on: nothing more.
    for (int i = 0; i < 7; ++i) listen();
    const auto [left, right] = listen();
    EXPECT_EQ(left + right, 0.0) << "the voice goes on after the hit";
}

TEST_F(CreatureVoiceTest, SoundOffSilencesEveryVoice) {
    start(false, 5);
    seconds(6.0);
    ASSERT_GE(creatures().size(), 3u);
    const auto [left, right] = listen();
    EXPECT_EQ(left + right, 0.0);
    EXPECT_EQ(voices->voice_count(), 0u);
}

}  // namespace
