#pragma once
// The desktop's sound: the voice mixer played through an SDL audio device. Without a usable
// device (no sound card, no sound server) it warns once and the game plays on in silence.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/backend/desktop/voice_mixer.h"
#include "engine/device/log.h"

namespace eng {

class SdlMixer : public Mixer {
public:
    explicit SdlMixer(Log& log);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool has_device() const { return device_ != 0; }
    // Holds the sound while the game is out of sight, and lets it go on where it stopped.
    void hold(bool held);
    bool held() const;

    void play(const void* source, const std::string& node, const ClipRef& clip, bool loop, float volume,
              bool muted) override;
    void play_once(const void* source, const std::string& node, const ClipRef& clip, float volume, bool muted) override;
    void stop(const void* source, const std::string& node, bool muted) override;
    void set_volume(const void* source, const std::string& node, float volume, bool muted) override;
    void release(const void* source) override;
    void set_pan(const void* source, float pan) override;
    void set_distance(const void* source, float distance) override;
    bool places_voices() const override { return true; }

private:
    // Holds the device's lock for the lifetime of the guard; does nothing without a device.
    class Locked;
    static void fill(void* self, Uint8* stream, int bytes);

    bool subsystem_ = false;
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 1;
    std::unique_ptr<VoiceMixer> voices_;
    std::vector<float> mixed_;  // sized at open, so the audio thread never allocates
};

}  // namespace eng
