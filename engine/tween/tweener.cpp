/*
 * Moves node properties towards target values over time. start queues a tween, and each advance
 * steps the live ones by the clock's delta and then erases the dead. running_ holds one entry per
 * live tween under its node's handle, so adding to tweens_ and ending a tween must keep the two in
 * step.
 */
#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/core/node.h"

namespace eng {

void Tweener::start(Node& node, TweenProperty property, Vec3 to, float duration, Ease curve, unsigned mask) {
    // The zero vector only fills the `from` slot; the first advance reads the real starting value.
    tweens_.push_back({Ref<Node>(&node), property, mask, Vec3(0.0f), to, duration, 0.0f, curve, false, false});
    running_.add(node.handle());
}

bool Tweener::any_running(const Node& node) const { return node.alive() && running_.any(node.handle()); }

void Tweener::cancel(const Node& node) {
    if (!any_running(node)) return;
    for (auto& t : tweens_)
        if (!t.dead && t.node.get() == &node) end(t);
}

// Call this once per tween, as each call takes one entry out of running_. The tween stays in the
// list until advance sweeps it, so callers may be looping over tweens_.
void Tweener::end(Tween& t) {
    t.dead = true;
    running_.remove(t.node.handle());
}

std::size_t Tweener::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

Vec3 Tweener::read(const Node& n, TweenProperty p) {
    switch (p) {
        case TweenProperty::position: return n.position();
        case TweenProperty::local_position: return n.local_position();
        case TweenProperty::euler: return n.euler();
        case TweenProperty::local_euler: return n.local_euler();
        case TweenProperty::local_scale: return n.local_scale();
    }
    return Vec3(0.0f);
}

void Tweener::write(Node& n, TweenProperty p, Vec3 v, unsigned mask) {
    // Axes outside the mask keep the node's present value: with only x set, (1, 2, 3) and v (9, 9,
    // 9) give (9, 2, 3).
    Vec3 cur = mask == axes::all ? v : read(n, p);
    if (mask & axes::x) cur.x = v.x;
    if (mask & axes::y) cur.y = v.y;
    if (mask & axes::z) cur.z = v.z;
    switch (p) {
        case TweenProperty::position: n.set_position(cur); break;
        case TweenProperty::local_position: n.set_local_position(cur); break;
        case TweenProperty::euler: n.set_euler(cur); break;
        case TweenProperty::local_euler: n.set_local_euler(cur); break;
        case TweenProperty::local_scale: n.set_local_scale(cur); break;
    }
}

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
            // Read here rather than in start, so changes made to the node in between count.
            t.from = read(*n, t.property);
        }
        t.elapsed += dt;
        // Writes `to` itself, so the end is exact whatever the curve returns. This also catches a
        // zero duration before the division below.
        if (t.elapsed >= t.duration) {
            write(*n, t.property, t.to, t.mask);
            end(t);
            continue;
        }
        const float f = ease(t.curve, t.elapsed / t.duration);
        write(*n, t.property, t.from + (t.to - t.from) * f, t.mask);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }), tweens_.end());
}

}  // namespace eng
