#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "content/sound/recipes.h"
#include "content/sound/synth.h"

namespace content::recipes {

using namespace synth;

namespace {

constexpr float kLength = 24.0f;
// The loop starts and ends in a pause, so its wrap is silence meeting silence.
constexpr float kLead = 0.3f;
constexpr float kPi = std::numbers::pi_v<float>;

// One take: called a sample at a time with its time, its length and its pitch, holding its own
// oscillators so that pitch changes glide.
using Take = std::function<float(float t, float length, float pitch)>;

// Several takes of differing pitch and length over 24 seconds, so the loop never repeats within
// that time.
std::vector<float> takes(const std::function<Take()>& make_take, std::initializer_list<float> lengths,
                         std::initializer_list<float> pitches) {
    std::vector<float> out(samples_for(kLength), 0.0f);
    float start = kLead;
    auto pitch = pitches.begin();
    for (float len : lengths) {
        if (start + len > kLength - kLead) break;
        Take take = make_take();
        const std::size_t first = samples_for(start);
        for (std::size_t i = 0; i < samples_for(len); ++i)
            out[first + i] += take(static_cast<float>(i) / kRate, len, *pitch);
        start += len + 0.35f;
        if (++pitch == pitches.end()) pitch = pitches.begin();
    }
    return out;
}

}  // namespace

std::vector<float> groan() {
    return takes(
        [] {
            return [a = Oscillator{}, b = Oscillator{}](float t, float len, float p) mutable {
                const double hz = p * (90.0 + 25.0 * std::sin(2.0 * kPi * 1.3f * t));
                return (a.next(hz) + 0.5f * b.next(2.02 * hz)) * std::sin(kPi * t / len) * 0.4f;
            };
        },
        {1.6f, 2.1f, 1.3f, 2.4f, 1.8f, 1.5f, 2.2f, 1.7f, 2.0f, 1.4f, 1.9f}, {1.0f, 0.9f, 1.12f, 0.95f, 1.05f});
}

std::vector<float> howl() {
    return takes(
        [] {
            return [a = Oscillator{}](float t, float len, float p) mutable {
                const double hz = p * (380.0 + 260.0 * std::sin(kPi * t / len));
                return a.next(hz) * std::sin(kPi * t / len) * 0.35f;
            };
        },
        {2.0f, 2.6f, 1.8f, 3.0f, 2.3f, 2.8f, 2.1f, 2.4f}, {1.0f, 0.92f, 1.08f, 0.97f});
}

std::vector<float> hiss() {
    return takes(
        [seed = 0x7F4A7C1u]() mutable {
            seed += 0x9E3779B9u;
            return [n = SoftNoise{seed}, prev = 0.0f](float t, float len, float p) mutable {
                const float v = n.next();
                const float high = v - prev * p * 0.9f;
                prev = v;
                // Rises quickly, dies away, and ends without a click.
                const float end = std::min(1.0f, (len - t) * 20.0f);
                return high * std::min(1.0f, t * 8.0f) * std::exp(-t * 3.0f / len) * end * 0.3f;
            };
        },
        {1.2f, 0.8f, 1.5f, 1.0f, 1.3f, 0.9f, 1.6f, 1.1f, 1.4f, 0.7f, 1.2f, 1.0f, 1.5f, 1.1f}, {1.0f, 0.8f, 1.1f});
}

std::vector<float> hum() {
    SoftNoise n(0x3C6EF37u);
    Filter whine = Filter::band_pass(2400.0f, 2.0f);
    Oscillator motor, second, brush;
    Picks picks(0x1F83D9ABu);
    constexpr float kFade = 1.0f;
    std::vector<float> out(samples_for(kLength + kFade));
    // The motor's pitch and load drift to new values at uneven times, gliding there, so it never
    // sounds the same twice.
    double hz = 120.0, hz_to = 120.0;
    float load = 1.0f, load_to = 1.0f;
    std::size_t next_change = 0;
    const float glide = 1.0f / (0.6f * kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i == next_change) {
            hz_to = picks.range(110.0f, 132.0f);
            load_to = picks.range(0.7f, 1.0f);
            next_change += samples_for(picks.range(0.5f, 2.5f));
        }
        hz += (hz_to - hz) * glide;
        load += (load_to - load) * glide;
        out[i] = (motor.next(hz) * 0.22f + second.next(2.0 * hz) * 0.09f + brush.next(20.0 * hz) * 0.01f +
                  n.next() * 0.04f + whine(n.next()) * 0.05f) *
                 0.8f * load;
    }
    return looped(std::move(out), kFade);
}

}  // namespace content::recipes
