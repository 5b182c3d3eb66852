/*
 * Runs the same calls on an eng::SdlMixer with and without an audio device, and checks that a
 * missing device costs one warning and nothing else.
 */
#include "engine/backend/desktop/sdl_mixer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "tests/support/test_world.h"

namespace {

eng::ClipRef tone() {
    auto c = std::make_shared<eng::Clip>();
    c->samples.assign(2205, 0.3f);
    return c;
}

TEST(SdlMixer, PlaysOnADeviceAndOnInSilenceWithoutOne) {
    struct Case {
        const char* driver;
        bool device;
        std::size_t warnings;
    };
    // "dummy" is a device that plays nowhere; an unknown driver stands for a machine without sound.
    const Case cases[] = {{"dummy", true, 0}, {"no-such-driver", false, 1}};
    for (const Case& c : cases) {
        // Set before the mixer is built, because SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        test::RecordingLog log;
        {
            // The inner scope destroys the mixer before the lines are counted, so anything logged
            // on shutdown counts too.
            eng::SdlMixer mixer(log);
            EXPECT_EQ(mixer.has_device(), c.device) << c.driver;
            // Only its address is used, as the handle that the calls below share.
            int source = 0;
            mixer.play(&source, "n", tone(), true, 1.0f, false);
            mixer.play_once(&source, "n", tone(), 0.5f, false);
            mixer.set_volume(&source, "n", 0.2f, false);
            mixer.stop(&source, "n", false);
            mixer.release(&source);
        }
        EXPECT_EQ(log.lines.size(), c.warnings) << c.driver;
        EXPECT_EQ(log.has(eng::LogLevel::warn, "no sound"), c.warnings > 0) << c.driver;
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
