/*
 * Drives a mixer at a low sample rate and reads the mixed samples back. Apart from one ramp, the
 * clips are constant levels, so an output sample is the sum of level times gain over the voices
 * heard, and a jump between neighbours shows a gain that did not glide. Each mix call carries on
 * where the last one ended. Blocks are longer than the 40-sample fade, so their last sample shows
 * the settled state.
 */
#include "engine/backend/desktop/voice_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kRate = 8000;
// 40 samples at 8000 per second are 5 ms. The click checks rest on this: a voice of level 0.5 may
// move by 0.5 / 40 = 0.0125 per sample. It has to match the fade length the mixer uses.
constexpr int kFade = 40;  // samples of a fade at kRate

eng::ClipRef level(float value, int samples, int rate = kRate) {
    auto c = std::make_shared<eng::Clip>();
    c->rate = rate;
    c->samples.assign(static_cast<std::size_t>(samples), value);
    return c;
}

std::vector<float> mix(eng::VoiceMixer& m, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    m.mix(out.data(), frames);
    return out;
}

// The first sample is compared with before, where 0 means silence, so a voice that starts at full
// level counts as a step. For a block that continues an earlier one, pass that block's last
// sample.
float largest_step(const std::vector<float>& s, float before = 0.0f) {
    float step = 0.0f;
    for (float v : s) {
        step = std::max(step, std::abs(v - before));
        before = v;
    }
    return step;
}

// Two audio sources, as the mixer knows them: by address.
int source_a;
int source_b;
const void* const a = &source_a;
const void* const b = &source_b;

TEST(VoiceMixer, VoicesBySource) {
    const auto half = level(0.5f, kRate);  // one second
    const auto quarter = level(0.25f, kRate);
    const auto blip = level(0.5f, 400);
    struct Case {
        const char* what;
        std::function<void(eng::VoiceMixer&)> calls;
        // Sample 3999 of the mix. Two voices at 0.25 add up to 0.5, which the limiter leaves
        // unchanged, so plain sums can be expected here.
        float heard;  // after half a second
        std::size_t voices;
    };
    const Case cases[] = {
        {"a loop goes on", [&](auto& m) { m.play(a, "n", half, true, 1.0f, false); }, 0.5f, 1},
        {"a clip ends", [&](auto& m) { m.play(a, "n", blip, false, 1.0f, false); }, 0.0f, 0},
        {"play replaces the main voice",
         [&](auto& m) {
             m.play(a, "n", half, true, 1.0f, false);
             m.play(a, "n", quarter, true, 1.0f, false);
         },
         0.25f, 1},
        {"a one-shot plays beside it",
         [&](auto& m) {
             m.play(a, "n", quarter, true, 1.0f, false);
             m.play_once(a, "n", quarter, 1.0f, false);
         },
         0.5f, 2},
        {"a one-shot ends", [&](auto& m) { m.play_once(a, "n", blip, 1.0f, false); }, 0.0f, 0},
        {"stop ends every voice of the source",
         [&](auto& m) {
             m.play(a, "n", quarter, true, 1.0f, false);
             m.play_once(a, "n", quarter, 1.0f, false);
             m.stop(a, "n", false);
         },
         0.0f, 0},
        {"stop leaves other sources",
         [&](auto& m) {
             m.play(a, "n", quarter, true, 1.0f, false);
             m.play(b, "m", quarter, true, 1.0f, false);
             m.stop(a, "n", false);
         },
         0.25f, 1},
        {"release ends the source",
         [&](auto& m) {
             m.play(a, "n", half, true, 1.0f, false);
             m.release(a);
         },
         0.0f, 0},
        {"a muted play is silent", [&](auto& m) { m.play(a, "n", half, true, 1.0f, true); }, 0.0f, 0},
        {"a muted play still ends the main voice",
         [&](auto& m) {
             m.play(a, "n", half, true, 1.0f, false);
             m.play(a, "n", half, true, 1.0f, true);
         },
         0.0f, 0},
        {"a muted one-shot is silent", [&](auto& m) { m.play_once(a, "n", half, 1.0f, true); }, 0.0f, 0},
        {"volume of the call", [&](auto& m) { m.play(a, "n", half, true, 0.5f, false); }, 0.25f, 1},
        {"set_volume",
         [&](auto& m) {
             m.play(a, "n", half, true, 1.0f, false);
             m.set_volume(a, "n", 0.5f, false);
         },
         0.25f, 1},
        {"volume above 1 counts as 1", [&](auto& m) { m.play(a, "n", half, true, 3.0f, false); }, 0.5f, 1},
        {"no clip, no voice", [&](auto& m) { m.play(a, "n", nullptr, true, 1.0f, false); }, 0.0f, 0},
    };
    for (const Case& c : cases) {
        eng::VoiceMixer m(kRate);
        c.calls(m);
        const std::vector<float> out = mix(m, kRate / 2);
        EXPECT_NEAR(out.back(), c.heard, 1e-4f) << c.what;
        EXPECT_EQ(m.voice_count(), c.voices) << c.what;
        // This also covers the end of a clip: the blip stopping at 0.5 without a fade would show
        // as a step of 0.5, far above the 0.0126 allowed.
        EXPECT_LE(largest_step(out), 0.5f / kFade + 1e-4f) << c.what << ": a click";
    }
}

// One history is mixed in blocks of 100 samples, long enough for a glide to finish before the next
// call. The blocks are then joined so that the step check also sees the joints, where the calls
// take effect.
TEST(VoiceMixer, StartsStopsAndVolumeChangesGlide) {
    eng::VoiceMixer m(kRate);
    const auto half = level(0.5f, kRate);
    m.play(a, "n", half, true, 1.0f, false);
    const std::vector<float> start = mix(m, 100);
    EXPECT_LT(start[0], 0.5f / kFade + 1e-4f);
    for (int i = 1; i < kFade; ++i) EXPECT_GT(start[i], start[i - 1]) << i;
    EXPECT_NEAR(start[kFade], 0.5f, 1e-4f);

    std::vector<float> all = start;
    auto more = [&](int n) {
        const std::vector<float> next = mix(m, n);
        all.insert(all.end(), next.begin(), next.end());
    };
    m.set_volume(a, "n", 0.2f, false);
    more(100);
    m.play_once(a, "n", half, 1.0f, false);
    more(100);
    m.play(a, "n", half, true, 1.0f, false);  // the old main voice fades as the new one comes in
    more(100);
    m.stop(a, "n", false);
    more(100);
    EXPECT_EQ(all.back(), 0.0f);
    // Twice the step of a single voice, 0.025, because at the stop two voices of level 0.5 fade
    // together.
    EXPECT_LE(largest_step(all), 2 * 0.5f / kFade + 1e-4f);
}

TEST(VoiceMixer, ClipsPlayAtTheirOwnRate) {
    // Half the device's rate: each clip sample lasts two device samples, halfway values between.
    auto ramp = std::make_shared<eng::Clip>();
    ramp->rate = kRate / 2;
    for (int i = 0; i < 400; ++i) ramp->samples.push_back(0.001f * static_cast<float>(i));
    eng::VoiceMixer m(kRate);
    m.play(a, "n", ramp, false, 1.0f, false);
    const std::vector<float> out = mix(m, 1000);
    // Device sample 100 reads clip sample 50, which is 0.050; sample 101 falls halfway between 50
    // and 51. Both lie past the fade-in, so the gain is 1.
    EXPECT_NEAR(out[100], 0.050f, 1e-5f);
    EXPECT_NEAR(out[101], 0.0505f, 1e-5f);
    int last = 0;
    for (int i = 0; i < 1000; ++i)
        if (out[i] != 0.0f) last = i;
    // 400 clip samples at half the rate fill 800 device samples, 0 to 799: the last must still
    // sound and nothing may follow it.
    EXPECT_EQ(last, 799);
}

TEST(VoiceMixer, TheLimiterBendsLoudSumsBelowFullScale) {
    EXPECT_EQ(eng::soft_limit(0.5f), 0.5f);
    EXPECT_EQ(eng::soft_limit(-0.75f), -0.75f);
    EXPECT_LT(eng::soft_limit(1.0f), 0.95f);
    EXPECT_LE(eng::soft_limit(8.0f), 1.0f);
    EXPECT_EQ(eng::soft_limit(-8.0f), -eng::soft_limit(8.0f));
    for (float x = 0.0f; x < 4.0f; x += 0.01f) EXPECT_LE(eng::soft_limit(x), eng::soft_limit(x + 0.01f)) << x;

    eng::VoiceMixer m(kRate);
    const auto loud = level(0.9f, kRate);
    // The plain sum is 4 * 0.9 = 3.6. The samples are positive, so checking the upper bound is
    // enough.
    for (int i = 0; i < 4; ++i) m.play_once(a, "n", loud, 1.0f, false);
    const std::vector<float> out = mix(m, 200);
    EXPECT_GT(out.back(), 0.9f);
    for (float v : out) EXPECT_LE(v, 1.0f);
}

}  // namespace

namespace {

// Left-right pairs after the fade-in and the pan's glide have settled.
std::pair<float, float> settled_stereo(eng::VoiceMixer& m) {
    std::vector<float> out(2 * 400);
    m.mix_stereo(out.data(), 400);
    // The last frame is 399: its left sample is at 2 * 399 = 798 and its right one follows.
    return {out[798], out[799]};
}

struct PanCase {
    float pan;
    // The squares of the two add up to 2 at each pan, so the centre is 1 and 1 and a hard side is
    // sqrt(2) and 0.
    float left, right;  // times the mono level
};

class StereoPan : public ::testing::TestWithParam<PanCase> {};

TEST_P(StereoPan, KeepsThePowerAndTheCentreLevel) {
    eng::VoiceMixer m(kRate);
    m.set_pan(a, GetParam().pan);
    m.play(a, "a", level(0.3f, kRate), true, 1.0f, false);
    const auto [left, right] = settled_stereo(m);
    EXPECT_NEAR(left, 0.3f * GetParam().left, 1e-4f);
    EXPECT_NEAR(right, 0.3f * GetParam().right, 1e-4f);
    EXPECT_NEAR(left * left + right * right, 2.0f * 0.3f * 0.3f, 1e-4f) << "equal power";
}

// Pan -1 to 1 maps to an angle of 0 to 90 degrees. Pan 0.5 is 67.5 degrees: sqrt(2) * cos gives
// 0.541 left and sqrt(2) * sin gives 1.307 right. A pan out of range counts as the nearest end, so
// -7 equals -1, and NaN counts as the centre.
INSTANTIATE_TEST_SUITE_P(Pans, StereoPan,
                         ::testing::Values(PanCase{0.0f, 1.0f, 1.0f}, PanCase{-1.0f, 1.41421356f, 0.0f},
                                           PanCase{1.0f, 0.0f, 1.41421356f}, PanCase{0.5f, 0.5411961f, 1.3065630f},
                                           PanCase{-7.0f, 1.41421356f, 0.0f}, PanCase{NAN, 1.0f, 1.0f}));

TEST(VoiceMixer, PanMovesGlideAndLeaveTheMonoMixAsItWas) {
    eng::VoiceMixer m(kRate), plain(kRate);
    m.play(a, "a", level(0.3f, kRate), true, 1.0f, false);
    plain.play(a, "a", level(0.3f, kRate), true, 1.0f, false);
    // The result is dropped: this only gets the fade-in over, so what moves afterwards is the pan
    // alone.
    settled_stereo(m);
    m.set_pan(a, 1.0f);
    std::vector<float> out(2 * 200);
    m.mix_stereo(out.data(), 200);
    std::vector<float> left;
    for (int i = 0; i < 200; ++i) left.push_back(out[static_cast<std::size_t>(2 * i)]);
    // Without a glide the left side would fall by 0.3 in one sample. Passing 0.3 as the level
    // before includes the first sample of this block.
    EXPECT_LT(largest_step(left, 0.3f), 0.02f) << "no click when the source moves across";
    EXPECT_NEAR(left.back(), 0.0f, 1e-4f);

    eng::VoiceMixer mono(kRate);
    mono.set_pan(a, -1.0f);
    mono.play(a, "a", level(0.3f, kRate), true, 1.0f, false);
    // Neither mixer has been mixed before, so both start at the same clip position and fade, and
    // the samples can be compared exactly.
    EXPECT_EQ(mix(mono, 400), mix(plain, 400)) << "a mono device hears no panning";
}

}  // namespace

namespace {

// A clip made on first play is made once, when a voice of it is first heard: not when the game
// holds it, not for a muted play.
TEST(VoiceMixer, MakesALazyClipOnceWhenItIsFirstHeard) {
    int made = 0;
    auto c = std::make_shared<eng::Clip>();
    c->rate = kRate;
    c->make = [&made] {
        ++made;
        return std::vector<float>(400, 0.5f);
    };
    eng::VoiceMixer m(kRate);
    m.play(a, "bg", c, true, 1.0f, true);
    EXPECT_EQ(made, 0) << "a muted play made the clip";
    m.play(a, "bg", c, true, 1.0f, false);
    m.play_once(b, "hit", c, 1.0f, false);
    // Checked before anything is mixed: the clip has to be made inside the play call, not in the
    // mix, and the second voice reuses the same samples.
    EXPECT_EQ(made, 1);
    EXPECT_GT(mix(m, 200)[199], 0.5f) << "both voices sound";
}

}  // namespace

namespace {

// Five creatures' voices at once: only the three nearest are mixed, and as the creatures move
// the ones heard change, gliding in and out. Each voice is a level of its own power of two, so
// the sum tells which are heard.
TEST(VoiceMixer, OfManyLoopingVoicesThreeNearestSound) {
    int sources[5];
    eng::VoiceMixer m(kRate);
    const float levels[5] = {0.01f, 0.02f, 0.04f, 0.08f, 0.16f};
    for (int i = 0; i < 5; ++i) {
        m.set_distance(&sources[i], 10.0f + static_cast<float>(i));
        m.play(&sources[i], "creature", level(levels[i], kRate), true, 1.0f, false);
    }
    const std::vector<float> near = mix(m, 400);
    EXPECT_NEAR(near.back(), 0.07f, 1e-5f) << "the three nearest: the first three";
    m.set_distance(&sources[0], 30.0f);
    m.set_distance(&sources[4], 1.0f);
    // By distance the order is now source 4 at 1, source 1 at 11, source 2 at 12, source 3 at 13
    // and source 0 at 30. So 0 drops out, 4 comes in and 3 still waits.
    const std::vector<float> moved = mix(m, 400);
    EXPECT_NEAR(moved.back(), 0.16f + 0.02f + 0.04f, 1e-5f) << "the nearest now";
    // A rise of 0.16 over 40 samples is 0.004 per step; switching at once would be a step of 0.15.
    EXPECT_LT(largest_step(moved, near.back()), 0.01f) << "a change of who is heard glides";
    EXPECT_EQ(m.voice_count(), 5u) << "voices crowded out wait, they do not end";

    // A sound without a distance (the background, a hit) is never crowded out.
    m.play(a, "bg", level(0.1f, kRate), true, 1.0f, false);
    m.play_once(b, "hit", level(0.2f, kRate), 1.0f, false);
    EXPECT_NEAR(mix(m, 400).back(), 0.22f + 0.3f, 1e-5f);
    m.release(&sources[4]);
    // The 0.16 of source 4 leaves and the 0.08 of source 3 takes its place. The two sounds without
    // a distance still add 0.1 + 0.2 and use up none of the three places.
    EXPECT_NEAR(mix(m, 400).back(), 0.02f + 0.04f + 0.08f + 0.3f, 1e-5f) << "the next nearest comes in";
}

}  // namespace
