/*
 * Plays the bird's sounds by comparing the Animator's parameters with those of the frame before: a
 * sound starts when a parameter turns on, not while it stays on. Hops and idle calls run on timers
 * besides. Everything goes through say(), which drops the clip if the source is missing or
 * disabled.
 */
#include "content/birds/bird_voice.h"

#include <cmath>
#include <string>

#include "content/birds/bird_rig.h"
#include "content/sound/clips.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "game/core/Statics.h"

namespace content {

namespace {

// Shares its order with kIdleSound and with on[2] to on[6]; a null sound there means a phrase of
// song.
constexpr const char* kIdle[] = {"peck", "ruffle", "preen", "sing", "worried"};
// What each idle animation sounds like when it begins.
constexpr const char* kIdleSound[] = {"peck", "ruffle", "ruffle", nullptr, "alarm"};
constexpr int kSongs = 4;

}  // namespace

// The option is read once, here; disabling the source is what makes say() silent.
void BirdVoice::start() {
    if (auto* source = node().get<eng::AudioSource>(); source && !Statics::is_using_sound) source->set_enabled(false);
}

float BirdVoice::pick(float low, float high) {
    // Unsigned overflow wraps, which the sequence relies on. The upper 24 bits divided by 2^24
    // give a fraction from 0 to just below 1.
    picks_ = picks_ * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(picks_ >> 8) / 16777216.0f;
}

// A pick of 2.7 becomes 2 and so "song_3".
std::string BirdVoice::song() { return "song_" + std::to_string(1 + static_cast<int>(pick(0.0f, kSongs)) % kSongs); }

void BirdVoice::say(const std::string& clip_name) {
    auto* source = node().get<eng::AudioSource>();
    if (source && source->active_and_enabled()) source->play_one_shot(clip(clip_name));
}

void BirdVoice::update() {
    const auto* anim = node().get<eng::Animator>();
    if (!anim) return;
    const float dt = world().clock().delta;
    std::array<bool, 7> on{anim->get_bool("flying"), anim->get_integer("hop") == 1};
    for (std::size_t i = 0; i < 5; ++i) on[i + 2] = anim->get_bool(kIdle[i]);

    // On the first update the old state is set to the new one, so nothing counts as just begun.
    if (!seen_) {
        was_ = on;
        seen_ = true;
    }
    if (on[0] && !was_[0]) say("take_off");
    // A patter at every landing of a hop, one hop period apart, as the rig moves it.
    const auto* rig = node().get<BirdRig>();
    const float period = rig && rig->hop_period > 0.0f ? rig->hop_period : 0.45f;
    if (on[1]) {
        const float before = hopping_for_;
        hopping_for_ += dt;
        // Sounds on the first hopping frame and whenever the time passes a whole period: from 0.44
        // to 0.46 the floor goes from 0 to 1.
        if (!was_[1] || std::floor(hopping_for_ / period) > std::floor(before / period)) say("hop");
    } else {
        hopping_for_ = 0.0f;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        if (!on[i + 2] || was_[i + 2]) continue;
        say(kIdleSound[i] ? std::string(kIdleSound[i]) : song());
    }
    // Standing about, it calls every few seconds: mostly a chirp, sometimes a phrase of song.
    if (!on[0]) {
        // The countdown holds during flight and goes on after landing.
        until_call_ -= dt;
        if (until_call_ <= 0.0f) {
            say(pick(0.0f, 1.0f) < 0.3f ? song() : std::string("chirp"));
            until_call_ = pick(2.0f, 5.0f);
        }
    }
    // Must stay last, as the checks above need the previous frame's state.
    was_ = on;
}

}  // namespace content
