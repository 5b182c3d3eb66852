#pragma once
// The voices behind the desktop's sound: what each audio source plays, mixed at the device's rate
// to one mono stream, or to stereo with each source panned where it sounds. No locking and no
// device here; SdlMixer adds both. Mixing, which runs on the audio thread, neither allocates nor
// frees: a wait inside malloc there would stall the sound card and click.
//
// Every voice fades in and out over a few milliseconds and volume changes glide, so starts, stops
// and level changes never click. The sum passes a soft limiter, so many voices never clip hard.
// Of the looping voices of sources whose distance is known (creatures crossing the field), only
// the kCrowd nearest sound; the others run on in silence and come back when they are among them.
#include <algorithm>
#include <vector>

#include "engine/device/mixer.h"

namespace eng {

class VoiceMixer : public Mixer {
public:
    static constexpr float kFadeSeconds = 0.005f;
    static constexpr std::size_t kCrowd = 3;

    explicit VoiceMixer(int device_rate);

    // play replaces the source's main voice; play_once adds a voice beside it. Muted calls start
    // nothing. stop and release fade out all of the source's voices.
    void play(const void* source, const std::string& node, const ClipRef& clip, bool loop, float volume,
              bool muted) override;
    void play_once(const void* source, const std::string& node, const ClipRef& clip, float volume, bool muted) override;
    void stop(const void* source, const std::string& node, bool muted) override;
    void set_volume(const void* source, const std::string& node, float volume, bool muted) override;
    void release(const void* source) override;
    void set_pan(const void* source, float pan) override;
    void set_distance(const void* source, float distance) override;
    bool places_voices() const override { return true; }

    // Writes `frames` mono samples in [-1, 1] and moves every voice on.
    void mix(float* out, int frames);
    // Writes `frames` left-right pairs in [-1, 1]. A centred voice sounds in each channel as it
    // does in the mono mix; panning keeps its power (left squared plus right squared) the same.
    void mix_stereo(float* out, int frames);

    int device_rate() const { return rate_; }
    // Voices still sounding, fading ones included.
    std::size_t voice_count() const {
        return static_cast<std::size_t>(
            std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
    }

private:
    struct Voice {
        const void* source = nullptr;  // null once the voice is fading out for good
        ClipRef clip;
        double position = 0.0;  // in clip samples
        double step = 1.0;      // clip samples per device sample
        float volume = 1.0f;    // where the gain is heading
        float gain = 0.0f;
        float pan = 0.0f;  // gliding towards the source's
        bool loop = false;
        bool main = false;
        bool crowded = false;  // one of too many far ones: silent for now
        bool ended = false;    // done sounding; removed, clip and all, when the next voice is added
    };
    void add(const void* source, const ClipRef& clip, bool loop, float volume, bool main);
    // Sets the voice fading to silence, no longer tied to its source.
    static void fade_out(Voice& v);
    // Adds the voice's next samples to out, one channel or left-right pairs; false once it has ended.
    bool render(Voice& v, float* out, int frames, bool stereo) const;
    float pan_of(const void* source) const;
    // Marks the looping voices past the nearest kCrowd as crowded out.
    void choose_crowd();

    int rate_;
    float gain_step_;  // per device sample: a full fade takes kFadeSeconds
    std::vector<Voice> voices_;
    // choose_crowd's list, its room made as voices are added so that mixing never allocates.
    std::vector<std::pair<float, Voice*>> crowd_;
    std::vector<std::pair<const void*, float>> pans_;       // sources not at the centre
    std::vector<std::pair<const void*, float>> distances_;  // sources that said how far they are
};

// The limiter's curve: unchanged up to a knee, then bending smoothly towards +-1.
float soft_limit(float x);

}  // namespace eng
