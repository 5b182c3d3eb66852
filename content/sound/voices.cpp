#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/recipes.h"
#include "content/sound/synth.h"

namespace content::recipes {

using namespace synth;

namespace {

constexpr float kLength = 10.0f;
constexpr float kWrapFade = 0.4f;
constexpr float kPi = std::numbers::pi_v<float>;

std::vector<float> blank() { return std::vector<float>(samples_for(kLength + kWrapFade), 0.0f); }

// A tiny burst of filtered noise: one foot's tap, one drop, one scrape.
void tick(std::vector<float>& out, float at, float level, float decay, Filter shape, SoftNoise& n) {
    const std::size_t from = samples_for(at), to = std::min(out.size(), from + samples_for(6.0f / decay));
    for (std::size_t i = from; i < to; ++i) {
        const float t = static_cast<float>(i - from) / kRate;
        out[i] += level * shape(n.next()) * envelope(t, 0.0006f, decay);
    }
}

// A short whistle gliding from one pitch to another.
void glide(std::vector<float>& out, float at, float seconds, float from_hz, float to_hz, float level) {
    Oscillator tone;
    const std::size_t from = samples_for(at), to = std::min(out.size(), from + samples_for(seconds));
    for (std::size_t i = from; i < to; ++i) {
        const float x = static_cast<float>(i - from) / static_cast<float>(samples_for(seconds));
        out[i] += level * tone.next(from_hz + (to_hz - from_hz) * x) * std::sin(kPi * x);
    }
}

// Feet in quick taps, tripod after tripod, with the creature's own rate and pitch; a quiet scrape
// under them.
std::vector<float> steps(float per_second, float hz, float q, float decay, unsigned seed) {
    std::vector<float> out = blank();
    Picks picks(seed);
    SoftNoise n(seed * 2654435761u);
    const float total = static_cast<float>(out.size()) / kRate;
    for (float at = 0.01f; at < total; at += picks.range(0.6f, 1.4f) / per_second)
        tick(out, at, picks.range(0.4f, 1.0f), decay, Filter::band_pass(hz * picks.range(0.8f, 1.25f), q), n);
    Filter scrape = Filter::band_pass(hz * 1.4f, 0.8f);
    for (float& v : out) v += 0.04f * scrape(n.next());
    return out;
}

}  // namespace

std::vector<float> rustle() { return looped(steps(18.0f, 5500.0f, 1.2f, 900.0f, 11u), kWrapFade); }

std::vector<float> scuttle() { return looped(steps(12.0f, 3600.0f, 1.0f, 600.0f, 23u), kWrapFade); }

std::vector<float> scurry() {
    // Runs of fast patter with short stops between, and now and then a squeak.
    std::vector<float> out = blank();
    Picks picks(37u);
    SoftNoise n(0x6A09E667u);
    const float total = static_cast<float>(out.size()) / kRate;
    for (float at = 0.05f; at < total;) {
        const float run_end = at + picks.range(0.6f, 1.5f);
        for (; at < run_end; at += picks.range(0.035f, 0.06f))
            tick(out, at, picks.range(0.5f, 1.0f), 700.0f, Filter::band_pass(picks.range(3000.0f, 5000.0f), 1.1f), n);
        at += picks.range(0.15f, 0.45f);
    }
    for (float at = picks.range(0.3f, 1.0f); at < total; at += picks.range(1.2f, 3.0f)) {
        const float low = picks.range(4200.0f, 5200.0f);
        glide(out, at, picks.range(0.06f, 0.11f), low, low * picks.range(1.2f, 1.45f), 0.35f);
    }
    return looped(std::move(out), kWrapFade);
}

std::vector<float> buzz() {
    // A wing buzz whose pitch wanders, its overtones kept and its low hum taken out.
    std::vector<float> out = blank();
    Oscillator wing;
    Filter a = Filter::band_pass(3800.0f, 0.7f), b = Filter::band_pass(3800.0f, 0.7f), c = Filter::high_pass(1800.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const double hz = 205.0 + 18.0 * sine(t / 2.3) + 7.0 * sine(t / 0.37);
        const float swell = 0.75f + 0.25f * sine(t / 1.7);
        out[i] = c(b(a(wing.next_saw(hz)))) * swell;
    }
    return looped(std::move(out), kWrapFade);
}

std::vector<float> wingbeat() {
    // Soft puffs of air, one a wing beat, the beat drifting a little.
    std::vector<float> out = blank();
    SoftNoise n(0x3C6EF372u);
    Filter air = Filter::band_pass(4200.0f, 0.6f), low_cut = Filter::high_pass(1800.0f);
    Picks picks(53u);
    float beat_hz = 9.0f;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % samples_for(0.25f) == 0) beat_hz = picks.range(7.5f, 10.5f);
        phase += beat_hz / kRate;
        const float puff = std::pow(std::max(0.0f, sine(phase)), 3.0f);
        out[i] = low_cut(air(n.next())) * puff;
    }
    return looped(std::move(out), kWrapFade);
}

std::vector<float> paddle() {
    // Small splashes of a fin at the surface, each with a bubble or two.
    std::vector<float> out = blank();
    Picks picks(71u);
    SoftNoise n(0xBB67AE85u);
    const float total = static_cast<float>(out.size()) / kRate;
    for (float at = 0.1f; at < total; at += picks.range(0.45f, 1.3f)) {
        tick(out, at, 0.9f, 45.0f, Filter::band_pass(picks.range(2500.0f, 4500.0f), 0.8f), n);
        for (int b = 0; b < 1 + static_cast<int>(picks.unit() * 2.0f); ++b) {
            const float from = picks.range(1800.0f, 2600.0f);
            glide(out, at + picks.range(0.03f, 0.12f), 0.018f, from, from * 1.8f, 0.25f);
        }
    }
    return looped(std::move(out), kWrapFade);
}

}  // namespace content::recipes
