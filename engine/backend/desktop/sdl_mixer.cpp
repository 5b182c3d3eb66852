/*
 * Plays a VoiceMixer through an SDL audio device. SDL calls fill() on its own thread to pull
 * samples, while the game's calls reach the same voices_ under the device lock taken by Locked. If
 * audio cannot be opened, device_ stays 0 and voices_ null, and the Mixer calls then do nothing to
 * any voice.
 */
#include "engine/backend/desktop/sdl_mixer.h"

#include <algorithm>
#include <string>

namespace eng {

namespace {
constexpr int kWantedRate = 48000;
constexpr int kWantedFrames = 1024;  // about 21 ms a buffer: low enough for taps, safe from dropouts
}  // namespace

class SdlMixer::Locked {
public:
    // Keeps the device id, so the destructor unlocks exactly what was locked here.
    explicit Locked(const SdlMixer& m) : device_(m.device_) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Locked() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID device_;
};

SdlMixer::SdlMixer(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warn(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // Set before the device is opened, so the destructor shuts the subsystem down even when
    // opening fails.
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kWantedFrames;
    want.callback = &SdlMixer::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Rate, channels and buffer size may differ from the request, but not the sample format: SDL
    // converts if needed, and fill() can rely on floats.
    device_ = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        log.warn(std::string("no sound: ") + SDL_GetError());
        return;
    }
    channels_ = std::max<int>(1, have.channels);
    voices_ = std::make_unique<VoiceMixer>(have.freq);
    mixed_.resize(2 * static_cast<std::size_t>(std::max<int>(have.samples, kWantedFrames)));
    // A device opens paused. It starts only here, once channels_, voices_ and mixed_, which fill()
    // uses without checks, are ready.
    SDL_PauseAudioDevice(device_, 0);
}

SdlMixer::~SdlMixer() {
    // Closing comes first: it ends the callbacks while voices_ and mixed_ still exist, as members
    // are destroyed after this body.
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::hold(bool held) {
    if (device_) SDL_PauseAudioDevice(device_, held ? 1 : 0);
}

// Without a device this is false, even after hold(true).
bool SdlMixer::held() const { return device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED; }

void SdlMixer::fill(void* self, Uint8* stream, int bytes) {
    auto& m = *static_cast<SdlMixer*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is one sample for each channel: 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024
    // frames.
    int frames = bytes / static_cast<int>(sizeof(float)) / m.channels_;
    const bool stereo = m.channels_ == 2;
    while (frames > 0) {
        // A request longer than half of mixed_ is mixed in several pieces, so the buffer never has
        // to grow.
        const int n = std::min<int>(frames, static_cast<int>(m.mixed_.size() / 2));
        if (stereo) {
            m.voices_->mix_stereo(out, n);
            out += 2 * n;
        } else {
            // One channel, or a layout without a plain left and right: every channel the same.
            m.voices_->mix(m.mixed_.data(), n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < m.channels_; ++c) *out++ = m.mixed_[static_cast<std::size_t>(i)];
        }
        frames -= n;
    }
}

void SdlMixer::play(const void* source, const std::string& node, const ClipRef& clip, bool loop, float volume,
                    bool muted) {
    // A clip made on first play is made before the audio thread is held up.
    if (clip && !muted) ready(*clip);
    Locked lock(*this);
    if (voices_) voices_->play(source, node, clip, loop, volume, muted);
}

void SdlMixer::play_once(const void* source, const std::string& node, const ClipRef& clip, float volume, bool muted) {
    // As in play(), this stays ahead of the lock, because fill() cannot run while the lock is
    // held.
    if (clip && !muted) ready(*clip);
    Locked lock(*this);
    if (voices_) voices_->play_once(source, node, clip, volume, muted);
}

void SdlMixer::stop(const void* source, const std::string& node, bool muted) {
    Locked lock(*this);
    if (voices_) voices_->stop(source, node, muted);
}

void SdlMixer::set_volume(const void* source, const std::string& node, float volume, bool muted) {
    Locked lock(*this);
    if (voices_) voices_->set_volume(source, node, volume, muted);
}

void SdlMixer::release(const void* source) {
    Locked lock(*this);
    if (voices_) voices_->release(source);
}

// Even a single value needs the lock, since fill() may be mixing the same voices at that moment.
void SdlMixer::set_pan(const void* source, float pan) {
    Locked lock(*this);
    if (voices_) voices_->set_pan(source, pan);
}

void SdlMixer::set_distance(const void* source, float distance) {
    Locked lock(*this);
    if (voices_) voices_->set_distance(source, distance);
}

}  // namespace eng
