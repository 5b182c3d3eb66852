#pragma once
// Sound clips, the listener and audio sources. Sources hand their calls to the platform's mixer;
// a call on a disabled source, or while no listener is enabled, is muted.

#include "engine/core/node.h"
#include "engine/device/mixer.h"

namespace eng {

class AudioListener : public Behaviour<AudioListener> {
public:
    static constexpr std::string_view kType = "AudioListener";
};

class AudioSource : public Behaviour<AudioSource> {
public:
    static constexpr std::string_view kType = "AudioSource";
    ClipRef clip;
    bool loop = false;
    float volume = 1.0f;
    // Plays when the source comes into play (scene start, activation) and when switched back on.
    bool play_on_awake = false;
    // -1 left, 0 centre, 1 right.
    float pan = 0.0f;
    // From the listener, in world units; below 0 while unknown.
    float distance = -1.0f;

    void awake() override;
    void play();
    void play_one_shot(const ClipRef& c);
    void stop();
    void set_volume(float v);
    void set_pan(float p);
    void set_distance(float d);
    void on_destroy() override;
    // Switched off, the source falls silent at once.
    void on_enabled_changed(bool on) override;

private:
    bool muted() const;
    Mixer* mixer() const;
};

}  // namespace eng
