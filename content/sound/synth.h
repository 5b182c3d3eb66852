#pragma once
// The building blocks of the synthesised sounds, all at one rate and deterministic: the same
// sound comes out on every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::synth {

inline constexpr int kRate = 48000;

inline std::size_t samples_for(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// The table a sine is read from: one turn and the first entry again.
inline constexpr std::size_t kSineTable = 4096;
const std::vector<float>& sine_table();

// A sine of `cycles` turns, read from a table with interpolation. Inline, as the oscillators
// below: a long loop calls them millions of times.
inline float sine(double cycles) {
    static const std::vector<float>& table = sine_table();
    const double at = (cycles - std::floor(cycles)) * kSineTable;
    const auto i = std::min(static_cast<std::size_t>(at), kSineTable - 1);
    const auto frac = static_cast<float>(at - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * frac;
}

// A tone whose pitch may change from sample to sample: the phase adds up, so a glide never jumps
// or warbles.
struct Oscillator {
    double phase = 0.0;
    float next(double hz) {
        const float v = sine(phase);
        advance(hz);
        return v;
    }
    // A rising ramp from -1 to 1, for buzzing sounds rich in overtones.
    float next_saw(double hz) {
        const auto v = static_cast<float>(2.0 * phase - 1.0);
        advance(hz);
        return v;
    }

private:
    void advance(double hz) {
        phase += hz / kRate;
        if (phase >= 1.0) phase -= std::floor(phase);
    }
};

// A fixed sequence of white noise.
struct Noise {
    std::uint32_t s = 0x2545F491u;
    explicit Noise(std::uint32_t seed = 0x2545F491u) : s(seed ? seed : 1u) {}
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// A fixed sequence of choices: which note, how long a gap.
struct Picks {
    std::uint32_t s;
    explicit Picks(std::uint32_t seed) : s(seed) {}
    // From 0 up to, not including, 1.
    float unit();
    float range(float low, float high) { return low + (high - low) * unit(); }
    std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(unit() * static_cast<float>(count)) % count;
    }
};

// A two-pole filter (low-pass, high-pass or band-pass), the usual audio cookbook forms.
struct Filter {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
    static Filter low_pass(float hz, float q = 0.7071f);
    static Filter high_pass(float hz, float q = 0.7071f);
    static Filter band_pass(float hz, float q);
    float operator()(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Noise with nothing above about 15 kHz.
struct SoftNoise {
    Noise noise;
    Filter a = Filter::low_pass(15000.0f), b = Filter::low_pass(15000.0f);
    explicit SoftNoise(std::uint32_t seed = 0x2545F491u) : noise(seed) {}
    float next() { return b(a(noise.next())); }
};

// A quick rise and a smooth fall: what gives a short sound its body.
float envelope(float t, float attack, float decay);

// A loop made of `v`, whose last `fade` seconds are laid over its start with equal-power fades:
// the end runs into the beginning without a join to be heard.
std::vector<float> looped(std::vector<float> v, float fade);

}  // namespace content::synth
