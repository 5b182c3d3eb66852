/*
 * Measures how loud a clip sounds and scales clips to a wanted loudness. Samples pass through two
 * weighting filters and are squared, then averaged in overlapping blocks. Two gates drop the quiet
 * blocks, so pauses don't pull the figure down, and the mean of the rest becomes LUFS. Scaling
 * measures first, then applies one gain to the whole clip.
 */
#include "content/sound/loudness.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr double kFloor = -70.0;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

std::vector<double> k_weighted_squares(const std::vector<float>& samples) {
    // The coefficients hold only at kLoudnessRate; at another rate the filters' corner frequencies
    // would shift.
    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad high_pass{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    std::vector<double> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double y = high_pass(shelf(samples[i]));
        out[i] = y * y;
    }
    return out;
}

// Zero energy has no logarithm, so it maps to a value far below either gate.
double to_lufs(double mean_square) { return mean_square > 0.0 ? -0.691 + 10.0 * std::log10(mean_square) : -1e9; }

}  // namespace

double loudness_lufs(const std::vector<float>& samples) {
    const std::vector<double> sq = k_weighted_squares(samples);
    if (sq.empty()) return kFloor;
    const std::size_t block = std::min<std::size_t>(sq.size(), kLoudnessRate * 4 / 10);
    // A full block is 19200 samples and moves on by 4800, a 75% overlap. The minimum of 1 keeps
    // the loop advancing when a clip has fewer than four samples.
    const std::size_t hop = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    for (std::size_t at = 0; at + block <= sq.size(); at += hop) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + block; ++i) sum += sq[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    // The absolute gate, then the relative one 10 LU below what passed it.
    auto gated_mean = [&](double gate) {
        double sum = 0.0;
        int n = 0;
        for (double b : blocks)
            if (to_lufs(b) > gate) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    const double first = gated_mean(kFloor);
    if (first <= 0.0) return kFloor;
    // The mean is taken over energies, not decibels. If the first pass gives -20 LUFS, only blocks
    // above -30 count in the second.
    return std::max(kFloor, to_lufs(gated_mean(to_lufs(first) - 10.0)));
}

std::vector<float> at_loudness(std::vector<float> samples, double lufs) {
    const double now = loudness_lufs(samples);
    // Silence is returned as it came, since no gain can bring it to a level.
    if (now <= kFloor) return samples;
    // Amplitude gain uses 20 dB per factor of ten: going from -30 to -20 LUFS multiplies samples
    // by about 3.16.
    const auto gain = static_cast<float>(std::pow(10.0, (lufs - now) / 20.0));
    for (float& s : samples) s *= gain;
    return samples;
}

}  // namespace content
