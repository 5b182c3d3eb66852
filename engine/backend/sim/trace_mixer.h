/*
 * Starts no voice and keeps no state of its own: calls are formatted and passed to the shared
 * Trace, which must outlive the mixer.
 */
#pragma once
// The simulator's mixer: no sound, every call traced.
#include "engine/audio/audio.h"
#include "engine/backend/sim/trace.h"

namespace eng {

class TraceMixer : public Mixer {
public:
    explicit TraceMixer(Trace& trace) : trace_(trace) {}
    void play(const void*, const std::string& node, const ClipRef& clip, bool, float, bool muted) override;
    void play_once(const void*, const std::string& node, const ClipRef& clip, float, bool muted) override;
    void stop(const void*, const std::string& node, bool muted) override;
    void set_volume(const void*, const std::string& node, float volume, bool muted) override;
    // Leaves no line, so a release cannot be seen in the trace.
    void release(const void*) override {}

private:
    // Muted calls are traced as well, with " muted" at the end.
    void line(const std::string& text, bool muted) { trace_.line("audio", muted ? text + " muted" : text); }
    Trace& trace_;
};

}  // namespace eng
