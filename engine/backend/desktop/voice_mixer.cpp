#include "engine/backend/desktop/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kKnee = 0.75f;

// A source's volume runs from 0 to 1; anything else (NaN included) is brought into that range.
float unit_volume(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

bool playable(const ClipRef& clip) { return clip && clip->rate > 0 && !ready(*clip).empty(); }

// NaN is tested first because clamp would let it through.
float unit_pan(float p) { return std::isnan(p) ? 0.0f : std::clamp(p, -1.0f, 1.0f); }

// Equal power, scaled so that the centre keeps the mono mix's level in each channel.
void pan_gains(float pan, float& left, float& right) {
    constexpr float kQuarterPi = 0.78539816f, kRoot2 = 1.41421356f;
    // Maps -1..1 to 0..pi/2. At pan 0 both gains are 1.414 * 0.707 = 1; at pan 1 left is about 0
    // and right about 1.414, so the squares add up to 2 in both cases.
    const float a = (pan + 1.0f) * kQuarterPi;
    left = kRoot2 * std::cos(a);
    right = kRoot2 * std::sin(a);
}

}  // namespace

// An input of 1.0 lies 0.25 above the knee, so it becomes 0.75 + 0.25 * tanh(1), about 0.94. The
// bend works on the magnitude and copysign restores the sign.
float soft_limit(float x) {
    const float a = std::abs(x);
    if (a <= kKnee) return x;
    // Slope 1 at the knee, so the bend adds no edge of its own.
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return std::copysign(bent, x);
}

// At 48000 Hz a fade lasts 240 samples, so the step is 1/240.
VoiceMixer::VoiceMixer(int device_rate)
    : rate_(device_rate), gain_step_(1.0f / (kFadeSeconds * static_cast<float>(device_rate))) {}

void VoiceMixer::add(const void* source, const ClipRef& clip, bool loop, float volume, bool main) {
    Voice v;
    v.source = source;
    v.clip = clip;
    v.step = static_cast<double>(clip->rate) / rate_;
    v.volume = unit_volume(volume);
    v.pan = pan_of(source);
    v.loop = loop;
    v.main = main;
    // Growth, and the freeing of clips whose voices have ended, belong here on the game's thread:
    // the audio callback must neither allocate nor free.
    std::erase_if(voices_, [](const Voice& old) { return old.ended; });
    voices_.push_back(std::move(v));
    crowd_.reserve(voices_.size());
}

void VoiceMixer::fade_out(Voice& v) { v.source = nullptr; }

void VoiceMixer::play(const void* source, const std::string&, const ClipRef& clip, bool loop, float volume,
                      bool muted) {
    // The old main voice fades out while the new one fades in; one-shots play on. This happens for
    // a muted or unplayable clip as well.
    for (Voice& v : voices_)
        if (v.source == source && v.main) fade_out(v);
    if (!muted && playable(clip)) add(source, clip, loop, volume, true);
}

void VoiceMixer::play_once(const void* source, const std::string&, const ClipRef& clip, float volume, bool muted) {
    if (!muted && playable(clip)) add(source, clip, false, volume, false);
}

void VoiceMixer::stop(const void* source, const std::string&, bool) { release(source); }

void VoiceMixer::set_volume(const void* source, const std::string&, float volume, bool) {
    for (Voice& v : voices_)
        if (v.source == source) v.volume = unit_volume(volume);
}

void VoiceMixer::release(const void* source) {
    for (Voice& v : voices_)
        if (v.source == source) fade_out(v);
    std::erase_if(pans_, [&](const auto& p) { return p.first == source; });
    std::erase_if(distances_, [&](const auto& d) { return d.first == source; });
}

void VoiceMixer::set_pan(const void* source, float pan) {
    pan = unit_pan(pan);
    // Removing the old entry first keeps at most one per source; the centre is stored as no entry.
    std::erase_if(pans_, [&](const auto& p) { return p.first == source; });
    if (pan != 0.0f) pans_.emplace_back(source, pan);
}

void VoiceMixer::set_distance(const void* source, float distance) {
    for (auto& [s, d] : distances_)
        if (s == source) {
            d = distance;
            return;
        }
    distances_.emplace_back(source, distance);
}

void VoiceMixer::choose_crowd() {
    crowd_.clear();
    for (Voice& v : voices_) {
        v.crowded = false;
        if (v.ended || !v.source || !v.loop || !v.main) continue;
        for (const auto& [s, d] : distances_)
            if (s == v.source) crowd_.emplace_back(std::isnan(d) ? INFINITY : d, &v);
    }
    if (crowd_.size() <= kCrowd) return;
    // Nearest first; of two as near, the older voice keeps its place. An insertion sort, as
    // std::stable_sort may ask for a buffer.
    const auto nearer = [](const auto& x, const auto& y) { return x.first < y.first; };
    for (auto it = crowd_.begin(); it != crowd_.end(); ++it)
        std::rotate(std::upper_bound(crowd_.begin(), it, *it, nearer), it, it + 1);
    for (std::size_t i = kCrowd; i < crowd_.size(); ++i) crowd_[i].second->crowded = true;
}

float VoiceMixer::pan_of(const void* source) const {
    for (const auto& [s, pan] : pans_)
        if (s == source) return pan;
    return 0.0f;
}

bool VoiceMixer::render(Voice& v, float* out, int frames, bool stereo) const {
    const std::vector<float>& s = v.clip->samples;
    const auto n = static_cast<double>(s.size());
    // A moving source glides across, so a changing pan never clicks.
    const float pan_target = v.source ? pan_of(v.source) : v.pan;
    const float target = v.source && !v.crowded ? v.volume : 0.0f;
    if (v.crowded && v.gain <= 0.0f) {
        // Silent for now: only its place in the loop moves on.
        v.position = std::fmod(v.position + v.step * frames, n);
        return true;
    }
    for (int i = 0; i < frames; ++i) {
        if (v.gain < target)
            v.gain = std::min(target, v.gain + gain_step_);
        else
            v.gain = std::max(target, v.gain - gain_step_);
        if (!v.source && v.gain <= 0.0f) return false;

        const auto at = static_cast<std::size_t>(v.position);
        const auto frac = static_cast<float>(v.position - static_cast<double>(at));
        const float next = at + 1 < s.size() ? s[at + 1] : (v.loop ? s[0] : 0.0f);
        const float sample = s[at] + (next - s[at]) * frac;
        // A clip that simply ends fades over its last few milliseconds, as a stop would.
        float tail = 1.0f;
        if (!v.loop) tail = std::min(1.0f, static_cast<float>((n - v.position) / v.step) * gain_step_);
        const float value = sample * v.gain * tail;
        if (stereo) {
            if (v.pan < pan_target)
                v.pan = std::min(pan_target, v.pan + gain_step_);
            else
                v.pan = std::max(pan_target, v.pan - gain_step_);
            float left = 1.0f, right = 1.0f;
            if (v.pan != 0.0f) pan_gains(v.pan, left, right);
            out[2 * i] += value * left;
            out[2 * i + 1] += value * right;
        } else {
            out[i] += value;
        }

        v.position += v.step;
        if (v.position >= n) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, n);
        }
    }
    return true;
}

void VoiceMixer::mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    choose_crowd();
    for (Voice& v : voices_)
        if (!v.ended) v.ended = !render(v, out, frames, false);
    for (int i = 0; i < frames; ++i) out[i] = soft_limit(out[i]);
}

void VoiceMixer::mix_stereo(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    choose_crowd();
    for (Voice& v : voices_)
        if (!v.ended) v.ended = !render(v, out, frames, true);
    for (int i = 0; i < 2 * frames; ++i) out[i] = soft_limit(out[i]);
}

}  // namespace eng
