/*
 * Turns each mixer call into a line of node, action and detail, such as "NODE play CLIP". The
 * source, the loop flag and the volume given to a play call are left out of the trace.
 */
#include "engine/backend/sim/trace_mixer.h"

#include "engine/core/format.h"

namespace eng {

namespace {
// A null clip is traced as "none" instead of being dereferenced.
std::string clip_name(const ClipRef& c) { return c ? c->name : "none"; }
}  // namespace

void TraceMixer::play(const void*, const std::string& node, const ClipRef& clip, bool, float, bool muted) {
    line(node + " play " + clip_name(clip), muted);
}

void TraceMixer::play_once(const void*, const std::string& node, const ClipRef& clip, float, bool muted) {
    line(node + " oneshot " + clip_name(clip), muted);
}

void TraceMixer::stop(const void*, const std::string& node, bool muted) { line(node + " stop", muted); }

void TraceMixer::set_volume(const void*, const std::string& node, float volume, bool muted) {
    line(node + " volume " + format_number(volume), muted);
}

}  // namespace eng
