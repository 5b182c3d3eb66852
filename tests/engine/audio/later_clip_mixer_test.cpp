// The page's mixer front: plays of clips still to be made wait until asked for, without holding up
// the frame that asked; what a stop, release or new play undoes never sounds later.
#include "engine/audio/later_clip_mixer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The calls the mixer behind receives, one line each.
class Recorder : public eng::Mixer {
public:
    explicit Recorder(std::vector<std::string>& calls) : calls_(calls) {}
    void play(const void*, const std::string& node, const eng::ClipRef& clip, bool loop, float volume,
              bool muted) override {
        calls_.push_back("play " + node + " " + name(clip) + (loop ? " loop " : " ") + std::to_string(volume) +
                         (muted ? " muted" : ""));
    }
    void play_once(const void*, const std::string& node, const eng::ClipRef& clip, float, bool) override {
        calls_.push_back("once " + node + " " + name(clip));
    }
    void stop(const void*, const std::string& node, bool) override { calls_.push_back("stop " + node); }
    void set_volume(const void*, const std::string& node, float, bool) override { calls_.push_back("volume " + node); }
    void release(const void*) override { calls_.push_back("release"); }

private:
    static std::string name(const eng::ClipRef& clip) {
        if (!clip) return "-";
        return clip->make ? clip->name + "(unmade)" : clip->name;
    }
    std::vector<std::string>& calls_;
};

struct Fixture {
    std::vector<std::string> calls;
    int made = 0;
    eng::LaterClipMixer mixer{std::make_unique<Recorder>(calls)};
    int source = 0;

    eng::ClipRef unmade(const std::string& name) {
        return std::make_shared<eng::Clip>(eng::Clip{name, 100, {}, [this] {
                                                         ++made;
                                                         return std::vector<float>(10, 0.5f);
                                                     }});
    }
};

TEST(LaterClipMixer, AClipToBeMadeWaitsAndIsMadeAndPlayedWhenAskedFor) {
    Fixture f;
    const eng::ClipRef loop = f.unmade("loop");
    f.mixer.play(&f.source, "bg", loop, true, 0.5f, false);
    // The voice it takes over from ends at once; the new one is not made yet.
    EXPECT_EQ(f.calls, (std::vector<std::string>{"play bg - loop 0.500000"}));
    EXPECT_EQ(f.made, 0);
    f.mixer.set_volume(&f.source, "bg", 0.25f, false);
    f.mixer.play_once(&f.source, "tap", f.unmade("tap"), 1.0f, false);
    ASSERT_TRUE(f.mixer.make_waiting_clip());
    ASSERT_TRUE(f.mixer.make_waiting_clip());
    EXPECT_FALSE(f.mixer.make_waiting_clip());
    EXPECT_EQ(f.made, 2);
    // In the order asked for, the loop at the volume it was last given.
    EXPECT_EQ(f.calls, (std::vector<std::string>{"play bg - loop 0.500000", "volume bg", "play bg loop loop 0.250000",
                                                 "once tap tap"}));
}

TEST(LaterClipMixer, MadeClipsMutedPlaysAndNoClipGoStraightThrough) {
    Fixture f;
    const eng::ClipRef made = f.unmade("made");
    eng::ready(*made);
    f.mixer.play(&f.source, "a", made, false, 1.0f, false);
    f.mixer.play(&f.source, "b", f.unmade("quiet"), true, 1.0f, true);
    f.mixer.play(&f.source, "c", nullptr, false, 1.0f, false);
    f.mixer.play_once(&f.source, "d", made, 1.0f, false);
    EXPECT_FALSE(f.mixer.make_waiting_clip());
    EXPECT_EQ(f.made, 1);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"play a made 1.000000", "play b quiet(unmade) loop 1.000000 muted",
                                                 "play c - 1.000000", "once d made"}));
}

// What comes between a play still waiting and the request to make it.
struct Undoing {
    const char* name;
    std::function<void(Fixture&)> act;
    // What is made and played when asked for afterwards: nothing, or the newer play.
    std::vector<std::string> then_played;
};

void PrintTo(const Undoing& c, std::ostream* os) { *os << c.name; }

class LaterClipMixerUndone : public testing::TestWithParam<Undoing> {};

TEST_P(LaterClipMixerUndone, WhatWasUndoneNeverSounds) {
    Fixture f;
    f.mixer.play(&f.source, "bg", f.unmade("first"), true, 1.0f, false);
    GetParam().act(f);
    const std::size_t before = f.calls.size();
    while (f.mixer.make_waiting_clip()) {
    }
    EXPECT_EQ(std::vector<std::string>(f.calls.begin() + static_cast<long>(before), f.calls.end()),
              GetParam().then_played);
    EXPECT_EQ(f.made, static_cast<int>(GetParam().then_played.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, LaterClipMixerUndone,
    testing::Values(Undoing{"stop", [](Fixture& f) { f.mixer.stop(&f.source, "bg", false); }, {}},
                    Undoing{"release", [](Fixture& f) { f.mixer.release(&f.source); }, {}},
                    Undoing{"new_play",
                            [](Fixture& f) { f.mixer.play(&f.source, "bg", f.unmade("second"), true, 1.0f, false); },
                            {"play bg second loop 1.000000"}},
                    Undoing{"muted_play",
                            [](Fixture& f) { f.mixer.play(&f.source, "bg", f.unmade("second"), true, 1.0f, true); },
                            {}}),
    [](const testing::TestParamInfo<Undoing>& c) { return std::string(c.param.name); });

}  // namespace
