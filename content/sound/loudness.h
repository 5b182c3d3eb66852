#pragma once
// Loudness as a listener hears it: K-weighted (a high shelf for the head, a high-pass for the
// ear), in LUFS, gated over 400 ms blocks. Hits and voices are set to a loudness, not a peak, so a
// crackle and a whistle sound equally loud.
#include <vector>

namespace content {

// The rate the weighting's coefficients are for: every synthesised sound is at it.
inline constexpr int kLoudnessRate = 48000;

// Mono samples at kLoudnessRate. A clip shorter than one block is measured as one block; silence
// gives -70, the gate's floor.
double loudness_lufs(const std::vector<float>& samples);

// The same samples scaled to the loudness given.
std::vector<float> at_loudness(std::vector<float> samples, double lufs);

}  // namespace content
