/*
 * Moves node properties from a start to an end value over time, one step per advance(). start()
 * appends an entry, cancel() and seek() edit the entries of one node, and every ending goes
 * through end(), which keeps ended_ and the per-node counts in running_ in step with the list. A
 * cancelled tween leaves its node where the last step put it.
 */
#include "engine/core/tweener.h"

#include <algorithm>

namespace eng {

namespace {

Vec3 read(const Node& n, TweenProperty p) {
    switch (p) {
        case TweenProperty::position: return n.position();
        case TweenProperty::local_position: return n.local_position();
        case TweenProperty::euler: return n.euler();
        case TweenProperty::local_euler: return n.local_euler();
        case TweenProperty::local_scale: return n.local_scale();
    }
    return Vec3(0.0f);
}

void write(Node& n, TweenProperty p, Vec3 v, unsigned mask) {
    // A masked write reads the property afresh, so the other components keep their present values:
    // mask y with a current (1, 2, 3) and v (9, 9, 9) writes (1, 9, 3).
    if (mask != axes::all) {
        Vec3 cur = read(n, p);
        if (mask & axes::x) cur.x = v.x;
        if (mask & axes::y) cur.y = v.y;
        if (mask & axes::z) cur.z = v.z;
        v = cur;
    }
    switch (p) {
        case TweenProperty::position: n.set_position(v); break;
        case TweenProperty::local_position: n.set_local_position(v); break;
        case TweenProperty::euler: n.set_euler(v); break;
        case TweenProperty::local_euler: n.set_local_euler(v); break;
        case TweenProperty::local_scale: n.set_local_scale(v); break;
    }
}

}  // namespace

void Tweener::start(Node& node, TweenProperty property, Vec3 to, float duration, Ease curve, unsigned mask) {
    tweens_.push_back({AddressedRef<Node>(node), 0.0f, duration, Vec3(0.0f), to, property, mask, curve, false, false});
    running_.add(node.handle());
}

void Tweener::cancel(const Node& node) {
    if (!any_running(node)) return;
    for (auto& t : tweens_)
        if (!t.dead && t.node.get() == &node) end(t);
}

void Tweener::seek(const Node& node, float seconds) {
    if (!any_running(node)) return;
    for (auto& t : tweens_)
        if (!t.dead && t.node.get() == &node) t.elapsed = seconds;
}

void Tweener::end(Tween& t) {
    t.dead = true;
    ++ended_;
    // The handle comes from the reference, since advance() also ends tweens whose node is gone.
    running_.remove(t.node.handle());
}

std::size_t Tweener::count() const { return tweens_.size() - ended_; }

void Tweener::advance() {
    const float dt = clock_.delta;
    for (auto& t : tweens_) {
        if (t.dead) continue;
        Node* n = t.node.get();
        if (!n) {
            end(t);
            continue;
        }
        if (!t.started) {
            t.started = true;
            t.from = read(*n, t.property);
        }
        t.elapsed += dt;
        const bool done = t.elapsed >= t.duration;
        // A linear tween's ease is its time as it is: no call to find that out a tween a frame.
        const float u = t.elapsed / t.duration;
        const float e = t.curve == Ease::linear ? u : ease(t.curve, u);
        // The last step writes `to` itself, so a long frame can't overshoot the end value.
        write(*n, t.property, done ? t.to : t.from + (t.to - t.from) * e, t.mask);
        if (done) end(t);
    }
    // Of 4 tweens, 2 ended ones stay (4 > 4 fails) and 3 are dropped. ended_ must go back to 0
    // with them, or count() would underflow.
    if (ended_ * 2 > tweens_.size()) {
        std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
        ended_ = 0;
    }
}

}  // namespace eng
