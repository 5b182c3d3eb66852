#pragma once
// A mixer in front of another that leaves the making of clips for later: a play of a clip still to
// be made waits, and make_waiting_clip() makes the first waiting one and plays it then. The page
// uses it so that a long synthesised loop does not hold up its first frames (a browser plays no
// sound before the first touch anyway). Every other call goes straight through, and a stop,
// release or new play of a source drops what of it still waits.
#include <memory>
#include <vector>

#include "engine/device/mixer.h"

namespace eng {

class LaterClipMixer : public Mixer {
public:
    explicit LaterClipMixer(std::unique_ptr<Mixer> inner);

    // Makes the clip of the first play still waiting and plays it; false when none waits.
    bool make_waiting_clip();

    void play(const void* source, const std::string& node, const ClipRef& clip, bool loop, float volume,
              bool muted) override;
    void play_once(const void* source, const std::string& node, const ClipRef& clip, float volume, bool muted) override;
    void stop(const void* source, const std::string& node, bool muted) override;
    void set_volume(const void* source, const std::string& node, float volume, bool muted) override;
    void release(const void* source) override;
    void set_pan(const void* source, float pan) override { inner_->set_pan(source, pan); }
    bool places_voices() const override { return inner_->places_voices(); }
    void set_distance(const void* source, float distance) override { inner_->set_distance(source, distance); }

private:
    struct Waiting {
        const void* source;
        std::string node;
        ClipRef clip;
        bool loop;
        float volume;
        bool once;
    };
    void drop(const void* source, bool main_only);

    std::unique_ptr<Mixer> inner_;
    std::vector<Waiting> waiting_;
};

}  // namespace eng
