/*
 * Computes the value at t of the curve picked by a single switch. The power curves share three
 * small helpers, the bounce curves are all built from out_bounce, and the rest are written out in
 * their cases. Nothing is stored between calls and t is not clamped on entry, so only the cases
 * that test t hold their end values outside [0, 1]. The back and elastic curves leave the range 0
 * to 1 on the way.
 */
#include "engine/core/easing.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, each shifted to its own centre and raised so that
// neighbours meet at 1. As n1 is d1 squared, the first reaches 1 at t = 1/2.75; the second is then
// 0.5/2.75 from its centre, giving 0.25 + 0.75 = 1. Changing one constant alone opens a gap.
float out_bounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float in_pow(float t, float p) { return std::pow(t, p); }
float out_pow(float t, float p) { return 1.0f - std::pow(1.0f - t, p); }
// The factor 2^(p-1) makes the first half end at 0.5, where the second begins. With p = 3, t =
// 0.25 gives 4 * 0.015625 = 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float in_out_pow(float t, float p) {
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}
}  // namespace

float ease(Ease curve, float t) {
    switch (curve) {
        case Ease::linear: return t;
        case Ease::in_quad: return in_pow(t, 2);
        case Ease::out_quad: return out_pow(t, 2);
        case Ease::in_out_quad: return in_out_pow(t, 2);
        case Ease::in_cubic: return in_pow(t, 3);
        case Ease::out_cubic: return out_pow(t, 3);
        case Ease::in_out_cubic: return in_out_pow(t, 3);
        case Ease::in_quart: return in_pow(t, 4);
        case Ease::out_quart: return out_pow(t, 4);
        case Ease::in_out_quart: return in_out_pow(t, 4);
        case Ease::in_quint: return in_pow(t, 5);
        case Ease::out_quint: return out_pow(t, 5);
        case Ease::in_out_quint: return in_out_pow(t, 5);
        case Ease::in_sine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::out_sine: return std::sin(t * kPi / 2.0f);
        case Ease::in_out_sine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        // The power alone would give 2^-10, about 0.001, at t = 0; the test makes the start
        // exactly 0.
        case Ease::in_expo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::out_expo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::in_out_expo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        // The root needs t within [-1, 1]; beyond that the result is not a number.
        case Ease::in_circ: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::out_circ: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::in_out_circ:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::in_bounce: return 1.0f - out_bounce(1.0f - t);
        case Ease::out_bounce: return out_bounce(t);
        case Ease::in_out_bounce:
            return t < 0.5f ? (1.0f - out_bounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + out_bounce(2.0f * t - 1.0f)) / 2.0f;
        // Below 0 until t passes kBack / (kBack + 1), about 0.63: t = 0.5 gives about -0.088.
        case Ease::in_back: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::out_back: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::in_out_back: {
            constexpr float c2 = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
        }
        case Ease::in_elastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            constexpr float c4 = 2.0f * kPi / 3.0f;
            // The sine's phase puts a peak at t = 1, so the curve arrives at 1; at t = 0 the
            // formula would leave about -0.0005, hence the test above.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
        }
        case Ease::out_elastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            constexpr float c4 = 2.0f * kPi / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
        }
        case Ease::in_out_elastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            constexpr float c5 = 2.0f * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f + 1.0f;
        }
    }
    // Reached only by a value that is no enumerator; it is treated as linear.
    return t;
}

}  // namespace eng
