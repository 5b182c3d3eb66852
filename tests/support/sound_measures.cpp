/*
 * Turns mono samples into spectra and reduces them to a few numbers a test can compare. A small
 * in-place FFT does the work: `frames` feeds it overlapping, Hann-windowed pieces for the band
 * shares and the repeat search, while `band_levels` feeds it plain windows laid end to end.
 * `largest_step_db` takes no samples, only a list of levels such as `band_levels` returns. Nothing
 * is kept between calls.
 */
#include "tests/support/sound_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace test {

namespace {

using Complex = std::complex<double>;

// The size must be a power of two, since each pass joins halves of equal length. The result is not
// scaled by the size, so callers compare energies only as ratios.
void fft(std::vector<Complex>& a) {
    const std::size_t n = a.size();
    // Puts the input in bit-reversed order; `j` counts with its carry running down from the top
    // bit, so for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j keeps a pair from
    // being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const Complex w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            Complex wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const Complex u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

std::size_t power_of_two_at_least(std::size_t n) {
    std::size_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

// Power per FFT bin of each Hann-windowed frame of `size` samples, `hop` apart; frames past the
// end read from the start, as a loop plays.
template <typename Each>
void frames(const std::vector<float>& s, std::size_t size, std::size_t hop, std::size_t count, Each each) {
    const std::size_t n = power_of_two_at_least(size);
    std::vector<Complex> buf(n);
    for (std::size_t f = 0; f < count; ++f) {
        // The last FFT overwrote the whole buffer, and the part past `size` has to be zero again.
        std::fill(buf.begin(), buf.end(), Complex{});
        for (std::size_t i = 0; i < size; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (static_cast<double>(i) + 0.5) /
                                                  static_cast<double>(size));
            buf[i] = s[(f * hop + i) % s.size()] * w;
        }
        fft(buf);
        each(f, buf, n);
    }
}

double bin_hz(std::size_t k, std::size_t n, int rate) { return static_cast<double>(k) * rate / static_cast<double>(n); }

}  // namespace

std::vector<double> band_shares(const std::vector<float>& samples, int rate, const std::vector<Band>& bands) {
    std::vector<double> energy(bands.size(), 0.0);
    double total = 0.0;
    if (samples.empty()) return energy;
    constexpr std::size_t kSize = 4096;
    // Half-overlapping frames: 10000 samples give 4, the last reading 240 samples from the start
    // again. A sound shorter than one hop still gets one frame.
    const std::size_t count = std::max<std::size_t>(1, samples.size() / (kSize / 2));
    frames(samples, kSize, kSize / 2, count, [&](std::size_t, const std::vector<Complex>& b, std::size_t n) {
        // Bin 0 is left out, so a constant offset counts neither in a band nor in the total.
        for (std::size_t k = 1; k < n / 2; ++k) {
            const double p = std::norm(b[k]), hz = bin_hz(k, n, rate);
            total += p;
            for (std::size_t i = 0; i < bands.size(); ++i)
                if (hz >= bands[i].low && hz < bands[i].high) energy[i] += p;
        }
    });
    for (double& e : energy) e = total > 0.0 ? e / total : 0.0;
    return energy;
}

std::vector<double> band_levels(const std::vector<float>& samples, int rate, Band band, double seconds) {
    const auto size = static_cast<std::size_t>(seconds * rate);
    std::vector<double> levels;
    // A zero size would keep the loop below from ever advancing. Samples left over after the last
    // full window are not measured.
    if (size == 0 || samples.size() < size) return levels;
    // Windows side by side, so that a jump between two shows whole in one step.
    const std::size_t n = power_of_two_at_least(size);
    std::vector<Complex> buf(n);
    for (std::size_t at = 0; at + size <= samples.size(); at += size) {
        std::fill(buf.begin(), buf.end(), Complex{});
        for (std::size_t i = 0; i < size; ++i) buf[i] = samples[at + i];
        fft(buf);
        double e = 0.0;
        for (std::size_t k = 1; k < n / 2; ++k) {
            const double hz = bin_hz(k, n, rate);
            if (hz >= band.low && hz < band.high) e += std::norm(buf[k]);
        }
        levels.push_back(e);
    }
    return levels;
}

double largest_step_db(const std::vector<double>& levels, double floor_db, bool wrap, bool wrap_only) {
    if (levels.size() < 2) return 0.0;
    const double top = *std::max_element(levels.begin(), levels.end());
    if (top <= 0.0) return 0.0;
    // Decibels relative to the loudest level. With a floor of 30, levels 100, 1, 0 become 0, -20,
    // -30: the largest step is 20, or 30 with `wrap`. The 1e-300 keeps the logarithm of silence
    // finite.
    auto db = [&](double e) { return std::max(10.0 * std::log10(std::max(e, 1e-300) / top), -floor_db); };
    double largest = 0.0;
    if (!wrap_only)
        for (std::size_t i = 1; i < levels.size(); ++i)
            largest = std::max(largest, std::abs(db(levels[i]) - db(levels[i - 1])));
    if (wrap || wrap_only) largest = std::max(largest, std::abs(db(levels.front()) - db(levels.back())));
    return largest;
}

double strongest_repeat(const std::vector<float>& samples, int rate, double from, double to) {
    // Octave bands from 125 Hz up, in 50 ms frames, as log levels.
    constexpr double kFrame = 0.05;
    const auto hop = static_cast<std::size_t>(kFrame * rate);
    const std::size_t count = samples.size() / hop;
    std::vector<Band> octaves;
    for (double low = 125.0; low < rate / 2.0; low *= 2.0) octaves.push_back({low, low * 2.0});
    std::vector<std::vector<double>> grid(octaves.size(), std::vector<double>(count));
    // Each frame spans two hops, so neighbours overlap by half and the last one runs on into the
    // start of the loop.
    frames(samples, 2 * hop, hop, count, [&](std::size_t f, const std::vector<Complex>& b, std::size_t n) {
        for (std::size_t k = 1; k < n / 2; ++k) {
            const double hz = bin_hz(k, n, rate);
            for (std::size_t o = 0; o < octaves.size(); ++o)
                if (hz >= octaves[o].low && hz < octaves[o].high) grid[o][f] += std::norm(b[k]);
        }
    });
    // Each level less the average of the second around it: what is left is the phrase, the
    // notes coming and going, not a slow swell or a chord held for seconds.
    constexpr std::size_t kAround = 10;
    double power = 0.0;
    for (auto& band : grid) {
        for (double& e : band) e = std::log10(e + 1e-12);
        std::vector<double> moving(count);
        for (std::size_t f = 0; f < count; ++f) {
            double sum = 0.0;
            // `count` is added before `kAround` is taken off because the indices are unsigned:
            // with 200 frames, f = 0 and d = 0 read band[190].
            for (std::size_t d = 0; d <= 2 * kAround; ++d) sum += band[(f + count + d - kAround) % count];
            moving[f] = sum / (2 * kAround + 1);
        }
        for (std::size_t f = 0; f < count; ++f) {
            band[f] -= moving[f];
            power += band[f] * band[f];
        }
    }
    // Nothing varies, or there is no full frame, so there is no correlation to divide out.
    if (power <= 0.0) return 0.0;
    double strongest = 0.0;
    const auto first = static_cast<std::size_t>(from / kFrame), last = static_cast<std::size_t>(to / kFrame);
    // Lag 0 would match perfectly and hide the rest. From 1 to 2 seconds means lags 20 to 40.
    for (std::size_t lag = std::max<std::size_t>(first, 1); lag <= last && lag < count; ++lag) {
        double sum = 0.0;
        for (const auto& band : grid)
            for (std::size_t f = 0; f < count; ++f) sum += band[f] * band[(f + lag) % count];
        // Dividing by the power at lag 0 caps the result at 1; starting from 0 drops negative
        // correlations.
        strongest = std::max(strongest, sum / power);
    }
    return strongest;
}

}  // namespace test
