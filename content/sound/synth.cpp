#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::synth {

namespace {
constexpr double kTau = 2.0 * std::numbers::pi;
constexpr std::size_t kTable = 4096;
}  // namespace

float sine(double cycles) {
    static const std::vector<float> table = [] {
        std::vector<float> t(kTable + 1);
        for (std::size_t i = 0; i <= kTable; ++i)
            t[i] = static_cast<float>(std::sin(kTau * static_cast<double>(i) / kTable));
        return t;
    }();
    const double at = (cycles - std::floor(cycles)) * kTable;
    const auto i = std::min(static_cast<std::size_t>(at), kTable - 1);
    const auto frac = static_cast<float>(at - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * frac;
}

float Oscillator::next(double hz) {
    const float v = sine(phase);
    phase += hz / kRate;
    phase -= std::floor(phase);
    return v;
}

float Oscillator::next_saw(double hz) {
    const auto v = static_cast<float>(2.0 * phase - 1.0);
    phase += hz / kRate;
    phase -= std::floor(phase);
    return v;
}

float Noise::next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
}

float Picks::unit() {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / 16777216.0f;
}

namespace {

Filter cookbook(float b0, float b1, float b2, float cos_w, float alpha) {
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

float Filter::operator()(float x) {
    const float y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

float envelope(float t, float attack, float decay) { return t < attack ? t / attack : std::exp(-(t - attack) * decay); }

std::vector<float> looped(std::vector<float> v, float fade) {
    const std::size_t f = std::min(samples_for(fade), v.size() / 2);
    const std::size_t length = v.size() - f;
    for (std::size_t i = 0; i < f; ++i) {
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(f) * std::numbers::pi / 2.0;
        v[i] = static_cast<float>(v[i] * std::sin(x) + v[length + i] * std::cos(x));
    }
    v.resize(length);
    return v;
}

}  // namespace content::synth
