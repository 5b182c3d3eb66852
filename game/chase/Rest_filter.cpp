/*
 * Remembers for each finger where it settled and since when, rebuilding that memory from the
 * current touches so that a lifted finger is forgotten.
 */
#include "game/chase/Rest_filter.h"

#include <algorithm>

std::vector<eng::Touch> Rest_filter::counted(const std::vector<eng::Touch>& touches, double now, float screen_width) {
    const float radius = kRadiusOfWidth * screen_width;
    std::vector<Held> next;
    std::vector<eng::Touch> out;
    for (const eng::Touch& t : touches) {
        auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.finger == t.finger; });
        Held h = it != held_.end() ? *it : Held{t.finger, t.position, now};
        // With a width of 1000 the radius is 40: a move of 41 sets a new anchor and restarts the
        // two seconds.
        if (glm::distance(t.position, h.anchor) > radius) h = {t.finger, t.position, now};
        if (now - h.since <= kRestSeconds) out.push_back(t);
        next.push_back(h);
    }
    held_ = std::move(next);
    return out;
}
