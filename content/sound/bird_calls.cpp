/*
 * Builds the bird's calls and movement noises as short mono buffers. Each maker starts from
 * silence, and gliding whistles or shaped noise bursts are added into it at times given in
 * seconds, so sounds that overlap mix. Both writers stop at the buffer's end, and a sound placed
 * past it adds nothing. Seeds are fixed or passed in, so a repeated call gives the same samples.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/sound/recipes.h"
#include "content/sound/synth.h"

namespace content::recipes {

using namespace synth;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One note of a bird: a whistle gliding between two pitches, with a faint overtone.
void note(std::vector<float>& out, float at, float seconds, float from_hz, float to_hz, float level) {
    Oscillator tone, over;
    const std::size_t from = samples_for(at), to = std::min(out.size(), from + samples_for(seconds));
    for (std::size_t i = from; i < to; ++i) {
        const float x = static_cast<float>(i - from) / static_cast<float>(samples_for(seconds));
        const double hz = from_hz + (to_hz - from_hz) * x;
        // x stays below 1, so the sine does not dip below zero, where a power of 0.7 would give
        // NaN. The power also makes the swell fuller than a plain half sine.
        const float shape = std::pow(std::sin(kPi * x), 0.7f);
        out[i] += level * (tone.next(hz) + 0.12f * over.next(2.0 * hz)) * shape;
    }
}

// A burst of filtered noise: a beak's tap, a foot's landing, a wing's push.
void puff(std::vector<float>& out, float at, float seconds, float hz, float q, float level, SoftNoise& n) {
    Filter shape = Filter::band_pass(hz, q);
    const std::size_t from = samples_for(at), to = std::min(out.size(), from + samples_for(seconds));
    for (std::size_t i = from; i < to; ++i) {
        const float x = static_cast<float>(i - from) / static_cast<float>(samples_for(seconds));
        // The two curves together peak about a quarter of the way in, at roughly a third of their
        // nominal height, so the burst strikes early yet ends near zero.
        out[i] += level * shape(n.next()) * std::sin(kPi * x) * std::exp(-3.0f * x);
    }
}

std::vector<float> blank(float seconds) { return std::vector<float>(samples_for(seconds), 0.0f); }

// A run of like puffs at an even beat: taps of a beak, shakes of feathers, beats of wings.
std::vector<float> puffs(float seconds, int count, float every, float each, float hz, float q, float level,
                         std::uint32_t seed) {
    std::vector<float> out = blank(seconds);
    // One noise source runs on through the whole run, so each puff gets fresh samples; reseeding
    // per puff would make them alike.
    SoftNoise n(seed);
    for (int i = 0; i < count; ++i) puff(out, every * static_cast<float>(i), each, hz, q, level, n);
    return out;
}

}  // namespace

std::vector<float> chirp() {
    std::vector<float> out = blank(0.22f);
    note(out, 0.0f, 0.07f, 3200.0f, 5600.0f, 0.6f);
    note(out, 0.11f, 0.09f, 5200.0f, 3800.0f, 0.5f);
    return out;
}

std::vector<float> song(unsigned seed) {
    // A phrase of quick notes, each its own glide; no two phrases alike.
    Picks picks(seed * 2246822519u + 3266489917u);
    // Gives 5 to 9 notes, though the 1.8 s limit may end the phrase sooner. A note starting just
    // under that limit lasts at most 0.16 s, so it still fits the 2 s buffer.
    const int notes = 5 + static_cast<int>(picks.index(5));
    std::vector<float> out = blank(2.0f);
    float at = 0.0f;
    for (int i = 0; i < notes && at < 1.8f; ++i) {
        const float len = picks.range(0.05f, 0.16f);
        const float from = picks.range(2400.0f, 6500.0f),
                    to = std::clamp(from * picks.range(0.7f, 1.4f), 2200.0f, 7500.0f);
        note(out, at, len, from, to, picks.range(0.35f, 0.6f));
        at += len + picks.range(0.03f, 0.12f);
    }
    // The time already includes the gap after the last note and can reach about 2.08 s, so the min
    // lets this trim the buffer but not lengthen it.
    out.resize(std::min(out.size(), samples_for(at + 0.05f)));
    return out;
}

std::vector<float> alarm_call() {
    std::vector<float> out = blank(0.6f);
    for (int i = 0; i < 4; ++i) note(out, 0.14f * static_cast<float>(i), 0.05f, 3600.0f, 2900.0f, 0.6f);
    return out;
}

std::vector<float> peck_taps() { return puffs(0.45f, 3, 0.13f, 0.012f, 3500.0f, 1.5f, 1.2f, 0x243F6A88u); }

// Puffs of 0.09 s start 0.06 s apart, so neighbours overlap and blend.
std::vector<float> feather_ruffle() { return puffs(0.5f, 6, 0.06f, 0.09f, 4200.0f, 0.6f, 0.5f, 0x85A308D3u); }

std::vector<float> hop_patter() {
    std::vector<float> out = blank(0.2f);
    SoftNoise n(0x13198A2Eu);
    puff(out, 0.0f, 0.015f, 2600.0f, 1.2f, 0.9f, n);
    puff(out, 0.03f, 0.015f, 2900.0f, 1.2f, 0.7f, n);
    return out;
}

std::vector<float> take_off() { return puffs(0.7f, 8, 0.08f, 0.07f, 3200.0f, 0.6f, 0.9f, 0x03707344u); }

}  // namespace content::recipes
