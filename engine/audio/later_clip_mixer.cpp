/*
 * Holds back plays whose clip still has to be made, in the order they were asked for, and plays
 * one of them on the inner mixer at each make_waiting_clip() call. Queued sounds stay silent until
 * something makes that call.
 */
#include "engine/audio/later_clip_mixer.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {
// A null clip, a clip already made and a muted play have nothing to wait for.
bool to_make(const ClipRef& clip, bool muted) { return clip && clip->make && !muted; }
}  // namespace

LaterClipMixer::LaterClipMixer(std::unique_ptr<Mixer> inner) : inner_(std::move(inner)) {}

bool LaterClipMixer::make_waiting_clip() {
    if (waiting_.empty()) return false;
    // Copied, because the erase below would invalidate a reference to the front entry.
    const Waiting w = waiting_.front();
    waiting_.erase(waiting_.begin());
    ready(*w.clip);
    // Only unmuted plays are ever queued, hence the false passed on.
    if (w.once)
        inner_->play_once(w.source, w.node, w.clip, w.volume, false);
    else
        inner_->play(w.source, w.node, w.clip, w.loop, w.volume, false);
    return true;
}

// With main_only the source's waiting one-shots stay; without it everything it has waiting goes.
void LaterClipMixer::drop(const void* source, bool main_only) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.source == source && (!main_only || !w.once); });
}

void LaterClipMixer::play(const void* source, const std::string& node, const ClipRef& clip, bool loop, float volume,
                          bool muted) {
    // A new play takes the source's main voice over, waiting or sounding.
    drop(source, true);
    if (!to_make(clip, muted)) {
        inner_->play(source, node, clip, loop, volume, muted);
        return;
    }
    // The voice it replaces ends now, as it would if the new one began.
    inner_->play(source, node, nullptr, loop, volume, muted);
    waiting_.push_back({source, node, clip, loop, volume, false});
}

void LaterClipMixer::play_once(const void* source, const std::string& node, const ClipRef& clip, float volume,
                               bool muted) {
    if (!to_make(clip, muted)) {
        inner_->play_once(source, node, clip, volume, muted);
        return;
    }
    waiting_.push_back({source, node, clip, false, volume, true});
}

void LaterClipMixer::stop(const void* source, const std::string& node, bool muted) {
    drop(source, false);
    inner_->stop(source, node, muted);
}

void LaterClipMixer::set_volume(const void* source, const std::string& node, float volume, bool muted) {
    // A waiting play carries its own volume and would otherwise start at the old one.
    for (Waiting& w : waiting_)
        if (w.source == source) w.volume = volume;
    inner_->set_volume(source, node, volume, muted);
}

void LaterClipMixer::release(const void* source) {
    drop(source, false);
    inner_->release(source);
}

}  // namespace eng
