#pragma once
// Measures of a sound, as an ear (or a cat's ear) would take them: where its energy lies in
// frequency, how its level moves over time, where it repeats itself. Any sample rate.
#include <vector>

namespace test {

struct Band {
    double low, high;  // Hz
};

// The share of the sound's energy in each band, of all its energy (the shares of bands that
// cover the spectrum add up to 1).
std::vector<double> band_shares(const std::vector<float>& samples, int rate, const std::vector<Band>& bands);

// Energy in one band in each window of `seconds`, one after another.
std::vector<double> band_levels(const std::vector<float>& samples, int rate, Band band, double seconds);

// The largest change in dB between neighbouring levels; levels more than `floor_db` below the
// loudest count as that floor, so fades into silence are not steps. With `wrap` the last and the
// first count as neighbours too; `wrap_only` looks at that pair alone.
double largest_step_db(const std::vector<double>& levels, double floor_db, bool wrap, bool wrap_only = false);

// How alike the sound's changing spectrum is to itself shifted by a lag, as a correlation from 0
// to 1, highest over the lags between `from` and `to` seconds; the sound is taken as a loop.
double strongest_repeat(const std::vector<float>& samples, int rate, double from, double to);

}  // namespace test
