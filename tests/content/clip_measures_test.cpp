// Each synthesised sound measured as a listener would hear it: length, peak, loudness, where its
// energy lies, how smoothly its loops and note changes join, and whether a phrase comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

#include "content/chase/set_records.h"
#include "content/sound/clips.h"
#include "content/sound/loudness.h"
#include "tests/support/sound_measures.h"

namespace {

using content::SoundKind;

constexpr test::Band kCatBand{2000.0, 10000.0};  // where rustles and squeaks draw a cat

const std::vector<float>& samples_of(const std::string& name) { return eng::ready(*content::clip(name)); }

float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

double share(const std::vector<float>& s, test::Band band) {
    return test::band_shares(s, content::kLoudnessRate, {band}).front();
}

// The largest step of the cat's band between neighbouring windows. A background is a bed under
// its notes, so every pair of 20 ms windows counts; a loop of separate takes or small sounds only
// at its wrap, over windows long enough to hold several of them.
double join_step(const std::vector<float>& s, bool everywhere) {
    const std::vector<double> levels = test::band_levels(s, content::kLoudnessRate, kCatBand, everywhere ? 0.02 : 0.25);
    return test::largest_step_db(levels, 60.0, true, !everywhere);
}

class EachClip : public testing::TestWithParam<content::SoundRecipe> {};

TEST_P(EachClip, HasItsLengthLevelSpectrumAndJoins) {
    const content::SoundRecipe& recipe = GetParam();
    const std::string name(recipe.name);
    const eng::ClipRef c = content::clip(name);
    const std::vector<float>& s = eng::ready(*c);
    const double seconds = static_cast<double>(s.size()) / c->rate;
    const double lufs = content::loudness_lufs(s);
    const double above_500 = share(s, {500.0, 1e9}), cat = share(s, kCatBand), top = share(s, {16500.0, 1e9});
    const bool loop =
        recipe.kind == SoundKind::background || recipe.kind == SoundKind::scare || recipe.kind == SoundKind::voice;
    const double step = loop ? join_step(s, recipe.kind == SoundKind::background) : 0.0;
    // A voice plays under one creature for the few seconds it takes to cross: it may come round.
    const bool long_loop = loop && recipe.kind != SoundKind::voice;
    const double repeat = long_loop ? test::strongest_repeat(s, c->rate, 1.0, 20.0) : 0.0;
    std::cout << name << ": " << seconds << " s, peak " << peak(s) << ", " << lufs << " LUFS, above 500 Hz "
              << above_500 << ", 2-10 kHz " << cat << ", above 16.5 kHz " << top << ", join step " << step
              << " dB, repeat " << repeat << "\n";

    EXPECT_EQ(c->rate, 48000) << name;
    EXPECT_LT(peak(s), 0.99f) << name << " clips";
    EXPECT_NEAR(lufs, content::loudness_of(recipe.kind) + recipe.trim_db, 0.5) << name;
    EXPECT_LT(top, 0.03) << name << " has content above about 16 kHz";
    switch (recipe.kind) {
        case SoundKind::hit:
            EXPECT_GE(seconds, 0.15) << name;
            EXPECT_LE(seconds, 0.3) << name;
            break;
        case SoundKind::background:
            EXPECT_GE(seconds, 20.0) << name;
            EXPECT_GE(above_500, 1.0 / 3.0) << name << ": a phone's speaker plays little of it";
            EXPECT_GT(cat, 0.05) << name << " has no air";
            break;
        case SoundKind::scare: EXPECT_GE(seconds, 20.0) << name; break;
        case SoundKind::voice:
            EXPECT_GE(seconds, 5.0) << name;
            EXPECT_GT(cat, 0.5) << name << ": most of a voice is in 2-10 kHz";
            break;
        case SoundKind::bird:
            EXPECT_LE(seconds, 2.0) << name;
            EXPECT_GT(share(s, {2000.0, 8000.0}), 0.7) << name << ": a bird calls in 2-8 kHz";
            break;
        case SoundKind::cue: EXPECT_LE(seconds, 0.5) << name; break;
    }
    if (loop) {
        EXPECT_LE(step, 3.0) << name << " steps at a join";
    }
    if (long_loop) {
        EXPECT_LT(repeat, 0.5) << name << " repeats a phrase within 20 s";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EachClip, testing::ValuesIn(content::sound_table()),
                         [](const testing::TestParamInfo<content::SoundRecipe>& row) {
                             return std::string(row.param.name);
                         });

TEST(ClipLevels, HitsOfEverySetAlikeLoudAndWellOverEveryBackgroundAndVoices) {
    double loudest_background = -100.0, loudest_voice = -100.0;
    for (const content::SoundRecipe& r : content::sound_table()) {
        if (r.kind == SoundKind::background)
            loudest_background = std::max(loudest_background, content::loudness_lufs(samples_of(std::string(r.name))));
        if (r.kind == SoundKind::voice)
            loudest_voice = std::max(loudest_voice, content::loudness_lufs(samples_of(std::string(r.name))));
    }
    // Three voices and the background together, as a field of creatures plays them.
    const double bed =
        10.0 * std::log10(std::pow(10.0, loudest_background / 10.0) + 3.0 * std::pow(10.0, loudest_voice / 10.0));
    double quietest = 100.0, loudest = -100.0;
    for (const content::CreatureSetRecord& r : content::creature_set_records()) {
        const double hit = content::loudness_lufs(eng::ready(*content::hit_clip(r.hit)));
        quietest = std::min(quietest, hit);
        loudest = std::max(loudest, hit);
        EXPECT_GE(hit - bed, 8.0) << r.name << "'s hit over the background and three voices";
    }
    EXPECT_LE(loudest - quietest, 2.0) << "hits differ in loudness from set to set";
}

TEST(Loudness, ReadsAFullScaleToneAndGatesSilenceOut) {
    std::vector<float> tone(48000);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * 997.0 * static_cast<double>(i) / 48000.0));
    EXPECT_NEAR(content::loudness_lufs(tone), -3.01, 0.05);
    std::vector<float> with_pause = tone;
    with_pause.resize(3 * tone.size(), 0.0f);
    // Unweighted by the gate, the pause would lower the level by 4.8 dB.
    EXPECT_NEAR(content::loudness_lufs(with_pause), -3.01, 1.0) << "the gate leaves silence out";
    EXPECT_NEAR(content::loudness_lufs(content::at_loudness(tone, -23.0)), -23.0, 0.01);
    EXPECT_EQ(content::loudness_lufs(std::vector<float>(4800, 0.0f)), -70.0);
}

TEST(SoundMeasures, FindBandsStepsAndRepeats) {
    constexpr int kRate = 48000;
    std::vector<float> s(kRate * 4);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A 3 kHz tone that jumps up 12 dB after two seconds.
        const float level = i < s.size() / 2 ? 0.1f : 0.4f;
        s[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * 3000.0 * static_cast<double>(i) / kRate));
    }
    const std::vector<double> shares = test::band_shares(s, kRate, {{0, 2000}, kCatBand, {10000, 24000}});
    EXPECT_LT(shares[0], 0.01);
    EXPECT_GT(shares[1], 0.98);
    const std::vector<double> levels = test::band_levels(s, kRate, kCatBand, 0.02);
    EXPECT_NEAR(test::largest_step_db(levels, 60.0, false), 12.0, 0.5);
    EXPECT_NEAR(test::largest_step_db(levels, 60.0, false, true), 12.0, 0.5) << "the wrap alone";
    const std::vector<double> steady(levels.begin(), levels.begin() + static_cast<long>(levels.size() / 2));
    EXPECT_LT(test::largest_step_db(steady, 60.0, true), 0.5);

    // A phrase of eight notes every 6 s, as the old loops played, against notes at uneven times.
    auto phrase = [&](bool even) {
        std::vector<float> out(static_cast<std::size_t>(24 * kRate), 0.0f);
        std::uint32_t pick = 7;
        for (double at = 0.0; at < 23.0;) {
            pick = pick * 1664525u + 1013904223u;
            const double hz = 400.0 * std::pow(2.0, static_cast<double>((pick >> 16) % 12) / 12.0);
            const auto from = static_cast<std::size_t>(at * kRate);
            for (std::size_t i = 0; i < kRate / 2; ++i)
                out[from + i] +=
                    0.2f * std::exp(-static_cast<float>(i) / 4000.0f) *
                    static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
            at += even ? 0.75 : 0.35 + static_cast<double>((pick >> 8) % 100) / 100.0;
            if (even && std::fmod(at, 6.0) < 1e-9) pick = 7;
        }
        return out;
    };
    EXPECT_GT(test::strongest_repeat(phrase(true), kRate, 1.0, 20.0), 0.8);
    EXPECT_LT(test::strongest_repeat(phrase(false), kRate, 1.0, 20.0), 0.5);
}

}  // namespace
