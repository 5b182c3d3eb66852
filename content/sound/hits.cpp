/*
 * Synthesises the short hit sounds and the rising blip, one sample at a time. Each maker sets up
 * its noise, filters and oscillators, then passes render a function from time to sample value.
 * These sources carry state from sample to sample, so render must call the function once per
 * sample and in order. An envelope shapes each result.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/recipes.h"
#include "content/sound/synth.h"

namespace content::recipes {

using namespace synth;

namespace {

template <typename F>
std::vector<float> render(float seconds, F f) {
    std::vector<float> out(samples_for(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = f(static_cast<float>(i) / kRate);
    return out;
}

}  // namespace

std::vector<float> crunch() {
    SoftNoise n(0x1234567u);
    Filter body = Filter::low_pass(1800.0f), grit = Filter::band_pass(5200.0f, 0.9f);
    Oscillator thump;
    return render(0.22f, [&](float t) {
        const float v = n.next();
        // Crackles: the shell breaking in a few small steps, bright and sharp.
        const float step = std::fmod(t, 0.038f);
        // The crackle gain restarts at 1.0 every 38 ms and falls to about 0.49 before the next
        // step, which makes six crackles in 0.22 s.
        const float crackle = grit(v) * (0.45f + 0.55f * std::exp(-step * 70.0f));
        const float low = body(v);
        const float knock = thump.next(120.0) * std::exp(-t * 30.0f);
        return (0.5f * low + 1.1f * crackle + 0.2f * knock) * envelope(t, 0.003f, 14.0f);
    });
}

std::vector<float> squeak() {
    SoftNoise n(0x2468ACEu);
    Filter scratch = Filter::high_pass(3000.0f);
    Oscillator tone;
    // The pitch climbs from 2300 Hz to about 3400 Hz at 0.1 s and returns, with a wobble of 90 Hz
    // either way 38 times a second.
    return render(0.2f, [&](float t) {
        // A chirp up and back down, with a little tremble, over a scratch of noise.
        const double hz =
            2300.0 + 1100.0 * std::sin(std::numbers::pi * t / 0.2) + 90.0 * std::sin(2 * std::numbers::pi * 38.0 * t);
        return (0.6f * tone.next(hz) + 0.1f * scratch(n.next())) * envelope(t, 0.012f, 11.0f);
    });
}

std::vector<float> splash() {
    SoftNoise n(0x13579BDu);
    Filter slap = Filter::band_pass(1500.0f, 0.6f), spray = Filter::high_pass(3500.0f);
    Oscillator bubble;
    return render(0.28f, [&](float t) {
        const float v = n.next();
        // Bubbles: short rising pips after the slap.
        const float bubble_t = std::fmod(t, 0.06f);
        // Each pip climbs from 600 Hz towards 2160 Hz while fading to about 3%. The gate opens at
        // 50 ms, in the faint tail of a cycle, so the first full pip starts at 60 ms.
        const float pip = t > 0.05f ? bubble.next(600.0 + 26000.0 * bubble_t) * std::exp(-bubble_t * 60.0f) : 0.0f;
        const float drops = spray(v) * std::exp(-t * 14.0f);
        return (0.8f * slap(v) + 0.35f * drops + 0.25f * pip) * envelope(t, 0.003f, 9.0f);
    });
}

std::vector<float> flutter() {
    SoftNoise n(0x0BADF00u);
    Filter air = Filter::band_pass(3000.0f, 0.5f);
    return render(0.24f, [&](float t) {
        // Wing beats: the air pushed in quick soft puffs.
        const float beat = 0.5f + 0.5f * sine(28.0 * t);
        // Squaring the beat narrows the puffs and deepens the gaps: a half-open beat of 0.5 passes
        // only a quarter.
        return air(n.next()) * beat * beat * envelope(t, 0.02f, 9.0f);
    });
}

// The pitch rises by eight times its start value per second, so 880 Hz over 0.16 s ends near 2006
// Hz.
std::vector<float> blip(float hz, float seconds) {
    Oscillator tone;
    return render(seconds,
                  [&](float t) { return tone.next(hz * (1.0 + 8.0 * t)) * envelope(t, 0.006f, 22.0f) * 0.5f; });
}

}  // namespace content::recipes
