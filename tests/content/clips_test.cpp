// Every synthesised sound: hits short with body, loops long without an exact repeat, all within
// range, and hits clearly louder than the backgrounds they play over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <set>
#include <string_view>

#include "content/sound/clips.h"

namespace {

using content::SoundKind;

// Voices loop too but are left out, so neither the 20 s minimum nor the repeat check applies to
// them here.
bool is_loop(SoundKind kind) { return kind == SoundKind::background || kind == SoundKind::scare; }

float peak(const eng::Clip& c) {
    float p = 0.0f;
    for (float s : c.samples) p = std::max(p, std::abs(s));
    return p;
}

// The cast keeps the fraction: 7200 samples at 48000 give 0.15, where integer division would give
// 0.
double seconds(const eng::Clip& c) { return static_cast<double>(c.samples.size()) / c.rate; }

// The first second of the clip, found again exactly (as 16-bit samples) at an offset within `within` seconds.
bool repeats_within(const eng::Clip& c, double within) {
    const std::size_t window = static_cast<std::size_t>(c.rate);
    // The last offset at which a whole window still fits, or the search limit if that is nearer.
    // The clip must hold at least one second, as the subtraction is unsigned.
    const std::size_t last = std::min(c.samples.size() - window, static_cast<std::size_t>(within * c.rate));
    std::vector<std::int16_t> q(c.samples.size());
    for (std::size_t i = 0; i < q.size(); ++i) q[i] = static_cast<std::int16_t>(std::lrint(c.samples[i] * 32767.0f));
    constexpr std::uint64_t kBase = 1000003;
    // A rolling hash, with unsigned overflow as its modulus. For a window of three, want is q0*B*B
    // + q1*B + q2, and top is B*B, the weight of the oldest sample.
    std::uint64_t top = 1, want = 0, have = 0;
    for (std::size_t i = 0; i < window; ++i) {
        want = want * kBase + static_cast<std::uint16_t>(q[i]);
        if (i > 0) top *= kBase;
    }
    have = want;
    // Starts at 1, since the window always matches itself at offset 0.
    for (std::size_t o = 1; o <= last; ++o) {
        // Takes the oldest sample out, shifts the rest up one power and adds the next, so each
        // offset costs the same whatever the window's length. The 16-bit unsigned casts must match
        // those used to build want.
        have =
            (have - top * static_cast<std::uint16_t>(q[o - 1])) * kBase + static_cast<std::uint16_t>(q[o + window - 1]);
        // Equal hashes may still be a coincidence, so the samples themselves decide. They are
        // compared only when the hashes agree, which keeps the search fast.
        if (have == want &&
            std::equal(q.begin(), q.begin() + static_cast<long>(window), q.begin() + static_cast<long>(o)))
            return true;
    }
    return false;
}

TEST(Clips, EachHasItsLengthAndLevelAndLoopsDoNotRepeatWithinTwentySeconds) {
    float loudest_background = 0.0f;  // of the loops that hits play over
    std::vector<std::string> hits;
    for (const content::SoundRecipe& recipe : content::sound_table()) {
        const std::string name(recipe.name);
        const eng::ClipRef c = content::clip(name);
        ASSERT_TRUE(c) << name;
        eng::ready(*c);
        const float p = peak(*c);
        EXPECT_LT(p, 0.99f) << name << " clips";
        std::cout << name << ": " << seconds(*c) << " s, peak " << p << "\n";
        EXPECT_GT(p, 0.05f) << name << " is silent";
        if (recipe.kind == SoundKind::hit) {
            hits.push_back(name);
            EXPECT_GE(seconds(*c), 0.15) << name;
            EXPECT_LE(seconds(*c), 0.3) << name;
        }
        if (is_loop(recipe.kind)) {
            // Scare loops are held to the length and repeat checks but do not raise the level that
            // hits must beat.
            if (recipe.kind == SoundKind::background) loudest_background = std::max(loudest_background, p);
            EXPECT_GE(seconds(*c), 20.0) << name;
            EXPECT_FALSE(repeats_within(*c, 20.0)) << name << " repeats exactly within 20 s";
        }
    }
    ASSERT_FALSE(hits.empty());
    // Needs a second pass, because the loudest background is known only once the whole table has
    // been read. A background peaking at 0.4 asks 0.6 of every hit.
    for (const std::string& kind : hits) {
        const eng::ClipRef hit = content::hit_clip(kind);
        eng::ready(*hit);
        EXPECT_EQ(hit->name, "crunch") << "traces know one hit sound";
        EXPECT_GE(peak(*hit), 1.5f * loudest_background) << kind << " does not stand out over the backgrounds";
    }
}

// A second row of one name would never be heard: lookups find the first.
TEST(Clips, EachNameHasOneRow) {
    std::set<std::string_view> seen;
    for (const content::SoundRecipe& recipe : content::sound_table())
        EXPECT_TRUE(seen.insert(recipe.name).second) << recipe.name << " twice";
}

// Guards the check above against passing because it finds nothing. At 1000 samples a second the
// sine restarts every 2000 samples, so the first second comes back exactly at offset 2000, well
// inside the 20000 searched.
TEST(Clips, TheRepeatCheckFindsALoopThatRepeats) {
    eng::Clip looped{"test", 1000, {}, {}};
    for (int i = 0; i < 30000; ++i) looped.samples.push_back(0.5f * std::sin(static_cast<float>(i % 2000) * 0.01f));
    EXPECT_TRUE(repeats_within(looped, 20.0));
}

}  // namespace
