/*
 * Passes a source's calls to the platform's mixer, with the source's own address as the key to its
 * voices. Without a mixer only the fields change. Muting is worked out anew at each call that
 * takes it, and a muted call still reaches the mixer, flagged.
 */
#include "engine/audio/audio.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"

namespace eng {

Mixer* AudioSource::mixer() const { return world().platform().mixer.get(); }

bool AudioSource::muted() const {
    if (!active_and_enabled()) return true;
    bool listening = false;
    world().visit_active([&](Node& n) {
        if (auto* l = n.get<AudioListener>(); l && l->enabled()) listening = true;
    });
    return !listening;
}

void AudioSource::awake() {
    if (play_on_awake) play();
}

void AudioSource::play() {
    if (Mixer* m = mixer()) m->play(this, node().name(), clip, loop, volume, muted());
}

void AudioSource::play_one_shot(const ClipRef& c) {
    if (Mixer* m = mixer()) m->play_once(this, node().name(), c, volume, muted());
}

void AudioSource::stop() {
    if (Mixer* m = mixer()) m->stop(this, node().name(), muted());
}

void AudioSource::set_volume(float v) {
    // Kept even when there is no mixer, since play() and play_one_shot() read the field.
    volume = v;
    if (Mixer* m = mixer()) m->set_volume(this, node().name(), v, muted());
}

void AudioSource::set_pan(float p) {
    pan = p;
    if (Mixer* m = mixer()) m->set_pan(this, p);
}

void AudioSource::set_distance(float d) {
    distance = d;
    if (Mixer* m = mixer()) m->set_distance(this, d);
}

void AudioSource::on_enabled_changed(bool on) {
    if (!alive() || !node().in_scene()) return;
    if (!on) {
        if (Mixer* m = mixer()) m->release(this);
    } else if (play_on_awake) {
        play();
    }
}

// The mixer holds this address as its key, so it must let go before the address dangles.
void AudioSource::on_destroy() {
    if (Mixer* m = mixer()) m->release(this);
}

}  // namespace eng
