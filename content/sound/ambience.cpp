#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/recipes.h"
#include "content/sound/synth.h"

namespace content::recipes {

using namespace synth;

namespace {

constexpr float kLength = 24.0f;    // the loop
constexpr float kWrapFade = 2.0f;   // laid over the loop's start
constexpr float kChordFade = 1.5f;  // between two pad chords

float semitones(float root, float steps) { return root * std::pow(2.0f, steps / 12.0f); }

// Adds a tone of fixed pitch from `start`, shaped by `gain(t)` (t from the tone's start), until
// `end` or the clip's end. The gain is taken every kControl samples and drawn straight between:
// smooth to the ear, and a long loop is made in a blink.
template <typename Gain>
void add_tone(std::vector<float>& out, float start, float end, double hz, float harmonic, Gain gain) {
    constexpr std::size_t kControl = 32;
    Oscillator first, second;
    const std::size_t from = samples_for(start), to = std::min(out.size(), samples_for(end));
    float g = gain(0.0f), step = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        if ((i - from) % kControl == 0) {
            const float next = gain(static_cast<float>(i - from + kControl) / kRate);
            step = (next - g) / kControl;
        }
        const float tone = harmonic > 0.0f ? first.next(hz) + harmonic * second.next(2.0 * hz) : first.next(hz);
        out[i] += tone * g;
        g += step;
    }
}

// The pad: chords held for three to six seconds, each fading into the next, never in a fixed
// turn.
void pad(std::vector<float>& out, const AmbienceStyle& s, Picks& picks) {
    const float total = static_cast<float>(out.size()) / kRate;
    float start = 0.0f;
    std::size_t last = s.steps.size();
    while (start < total) {
        const float hold = picks.range(3.0f, 6.0f);
        std::size_t pick = picks.index(s.steps.size());
        if (pick == last) pick = (pick + 1) % s.steps.size();
        last = pick;
        const float hz = semitones(s.root, s.steps[pick]);
        const float end = start + hold + kChordFade;
        const float first = start;
        auto gain = [&](float t) {
            const float fade_in = std::min(1.0f, t / kChordFade);
            const float fade_out = std::clamp((end - (first + t)) / kChordFade, 0.0f, 1.0f);
            constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
            return 0.03f * std::sin(kQuarter * fade_in) * std::sin(kQuarter * fade_out);
        };
        add_tone(out, start, end, hz, 0.35f, gain);
        add_tone(out, start, end, hz * 1.5, 0.0f, [&](float t) { return 0.5f * gain(t); });
        start += hold;
    }
}

// The tune: single notes an octave above the key at uneven gaps, now and then a rest, so no
// phrase comes back as it was.
void tune(std::vector<float>& out, const AmbienceStyle& s, Picks& picks) {
    const float total = static_cast<float>(out.size()) / kRate;
    float at = picks.range(0.2f, 1.0f);
    std::size_t last = s.steps.size();
    while (at < total) {
        std::size_t pick = picks.index(s.steps.size());
        if (pick == last) pick = (pick + 1) % s.steps.size();
        last = pick;
        const float hz = semitones(s.root * 2.0f, s.steps[pick]);
        const float level = picks.range(0.06f, 0.1f);
        constexpr float kRing = 1.6f;
        add_tone(out, at, at + kRing, hz, s.bright, [&](float t) {
            const float tail = std::min(1.0f, (kRing - t) / 0.1f);
            return level * envelope(t, 0.03f, 2.6f) * tail;
        });
        at += picks.unit() < 0.12f ? picks.range(1.8f, 3.2f) : picks.range(0.35f, 1.3f);
    }
}

}  // namespace

std::vector<float> ambience(const AmbienceStyle& s) {
    std::vector<float> out(samples_for(kLength + kWrapFade), 0.0f);
    Picks picks(0x9E3779B9u ^ s.seed);
    pad(out, s, picks);
    tune(out, s, picks);
    // A low drone and the set's air, in slow swells that never line up with the tune.
    Oscillator drone;
    SoftNoise n(0x51ED270u ^ s.seed);
    Filter air = Filter::band_pass(s.air_hz, 0.6f), sheen = Filter::high_pass(2000.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float swell = 0.8f + 0.2f * sine(t / 9.3) * sine(t / 13.7 + 0.25);
        const float v = n.next();
        out[i] += 0.015f * drone.next(s.root * 0.5) + 1.5f * s.air * swell * (air(v) + 0.5f * sheen(v));
    }
    return looped(std::move(out), kWrapFade);
}

}  // namespace content::recipes
