#pragma once
// Sound clips and the platform's mixer, which plays what audio sources ask for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A sound, its samples given whole or made by `make` when a mixer first readies it to be heard:
// a long synthesised loop costs nothing until it plays, and nothing where plays are only reported.
struct Clip {
    std::string name;
    int rate = 22050;
    mutable std::vector<float> samples;  // mono, -1 to 1
    mutable std::function<std::vector<float>()> make;
};
using ClipRef = std::shared_ptr<const Clip>;

// The clip's samples, made now if they are still to be made. On the game's thread only: mixers
// ready a clip before any voice of it reaches an audio thread.
const std::vector<float>& ready(const Clip& clip);

class Mixer {
public:
    virtual ~Mixer() = default;
    // `source` identifies the playing voice; `muted` calls are reported but make no sound.
    virtual void play(const void* source, const std::string& node, const ClipRef& clip, bool loop, float volume,
                      bool muted) = 0;
    virtual void play_once(const void* source, const std::string& node, const ClipRef& clip, float volume,
                           bool muted) = 0;
    virtual void stop(const void* source, const std::string& node, bool muted) = 0;
    virtual void set_volume(const void* source, const std::string& node, float volume, bool muted) = 0;
    // The source is gone: its voices end without a report.
    virtual void release(const void* source) = 0;
    // Where the source sounds, from -1 (left) through 0 (centre) to 1 (right), for its voices now
    // and later. Not a call the game makes of the platform, so nothing reports it; a mixer without
    // stereo output ignores it.
    virtual void set_pan(const void* source, float pan) {
        (void)source;
        (void)pan;
    }
    // Whether set_pan and set_distance change what is heard: where not (the simulator's trace),
    // sources need not work out where they are.
    virtual bool places_voices() const { return false; }
    // How far the source is from the listener, in world units, for its voices now and later: a
    // mixer that plays only the nearest few of many looping voices picks by it. Unreported, as
    // set_pan.
    virtual void set_distance(const void* source, float distance) {
        (void)source;
        (void)distance;
    }
};

}  // namespace eng
