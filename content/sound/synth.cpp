/*
 * Holds the shared parts the sound makers build on: the sine table, repeatable random picks,
 * filter design, the envelope and the loop join. Filter makers turn a frequency into an angle at
 * kRate and hand raw coefficients to one function that normalises them.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::synth {

namespace {
constexpr double kTau = 2.0 * std::numbers::pi;
}  // namespace

const std::vector<float>& sine_table() {
    static const std::vector<float> table = [] {
        // The extra entry lets sine() read the neighbour of the last index while interpolating.
        std::vector<float> t(kSineTable + 1);
        for (std::size_t i = 0; i <= kSineTable; ++i)
            t[i] = static_cast<float>(std::sin(kTau * static_cast<double>(i) / kSineTable));
        return t;
    }();
    return table;
}

float Picks::unit() {
    s = s * 1664525u + 1013904223u;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays just under
    // 1. The low bits of such a generator repeat too soon to be useful.
    return static_cast<float>(s >> 8) / 16777216.0f;
}

namespace {

Filter cookbook(float b0, float b1, float b2, float cos_w, float alpha) {
    // Dividing by a0 here lets the filter's per-sample step leave that term out.
    const float a0 = 1.0f + alpha;
    Filter f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = -2.0f * cos_w / a0;
    f.a2 = (1.0f - alpha) / a0;
    return f;
}

struct Angle {
    float cos_w, sin_w;
    explicit Angle(float hz) {
        const double w = kTau * hz / kRate;
        cos_w = static_cast<float>(std::cos(w));
        sin_w = static_cast<float>(std::sin(w));
    }
};

}  // namespace

Filter Filter::low_pass(float hz, float q) {
    const Angle a(hz);
    const float alpha = a.sin_w / (2.0f * q);
    return cookbook((1.0f - a.cos_w) / 2.0f, 1.0f - a.cos_w, (1.0f - a.cos_w) / 2.0f, a.cos_w, alpha);
}

Filter Filter::high_pass(float hz, float q) {
    const Angle a(hz);
    const float alpha = a.sin_w / (2.0f * q);
    return cookbook((1.0f + a.cos_w) / 2.0f, -(1.0f + a.cos_w), (1.0f + a.cos_w) / 2.0f, a.cos_w, alpha);
}

Filter Filter::band_pass(float hz, float q) {
    const Angle a(hz);
    const float alpha = a.sin_w / (2.0f * q);
    // Unit gain at the centre.
    return cookbook(alpha, 0.0f, -alpha, a.cos_w, alpha);
}

// Both halves meet at 1 when t equals the attack, so there is no jump. An attack of 0 skips the
// division and starts at full level.
float envelope(float t, float attack, float decay) { return t < attack ? t / attack : std::exp(-(t - attack) * decay); }

std::vector<float> looped(std::vector<float> v, float fade) {
    // Capping the fade at half the clip keeps the tail being read clear of the start being
    // overwritten.
    const std::size_t f = std::min(samples_for(fade), v.size() / 2);
    const std::size_t length = v.size() - f;
    for (std::size_t i = 0; i < f; ++i) {
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(f) * std::numbers::pi / 2.0;
        // The first output sample is almost purely v[length], the one that followed the new last
        // sample, so the wrap carries straight on. The squared weights sum to 1, which holds the
        // power steady for unrelated signals.
        v[i] = static_cast<float>(v[i] * std::sin(x) + v[length + i] * std::cos(x));
    }
    v.resize(length);
    return v;
}

}  // namespace content::synth
