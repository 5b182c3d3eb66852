/*
 * Animates nodes by adding small steps, so effects on one node add up and leave other changes to
 * it in place. Starting an effect queues it and counts it for its node; advance moves the queue on
 * by the frame's delta, then erases what has ended. stop_all only marks effects dead, so they stay
 * queued until the next advance.
 */
#include "engine/core/shaker.h"

#include <algorithm>

#include "engine/core/node.h"

namespace eng {

void Shaker::add(Node& node, Kind kind, Vec3 amount, float duration, Ease curve) {
    effects_.push_back({Ref<Node>(&node), kind, amount, duration, 0.0f, curve, 0.0f, Vec3(0.0f), false});
    running_.add(node.handle());
}

void Shaker::move_by(Node& node, Vec3 by, float duration, Ease curve) { add(node, Kind::move, by, duration, curve); }

void Shaker::rotate_by(Node& node, Vec3 degrees, float duration, Ease curve) {
    add(node, Kind::rotate, degrees, duration, curve);
}

void Shaker::shake_scale(Node& node, Vec3 amount, float duration) {
    add(node, Kind::shake_scale, amount, duration, Ease::linear);
}

void Shaker::shake_rotation(Node& node, Vec3 degrees, float duration) {
    add(node, Kind::shake_rotation, degrees, duration, Ease::linear);
}

void Shaker::end(Effect& e) {
    e.dead = true;
    running_.remove(e.node.handle());
}

void Shaker::apply_shake(Node& n, Effect& e, Vec3 offset) {
    // Only the change from the last offset is added: going from 0.1 to -0.05 adds -0.15.
    const Vec3 delta = offset - e.applied;
    e.applied = offset;
    if (e.kind == Kind::shake_scale)
        n.set_local_scale(n.local_scale() + delta);
    else
        n.set_local_euler(n.local_euler() + delta);
}

void Shaker::stop_all(const Node& node) {
    if (!any_running(node)) return;
    for (auto& e : effects_) {
        if (e.dead || e.node.get() != &node) continue;
        // A shake gives back its offset; a move or rotation stays where it has got to.
        if (e.kind == Kind::shake_scale || e.kind == Kind::shake_rotation) apply_shake(*e.node.get(), e, Vec3(0.0f));
        end(e);
    }
}

// A destroyed node keeps its handle, which may stay counted until advance ends its effects, hence
// the alive check.
bool Shaker::any_running(const Node& node) const { return node.alive() && running_.any(node.handle()); }

std::size_t Shaker::count() const {
    return static_cast<std::size_t>(
        std::count_if(effects_.begin(), effects_.end(), [](const Effect& e) { return !e.dead; }));
}

void Shaker::advance() {
    const float dt = clock_.delta;
    for (auto& e : effects_) {
        if (e.dead) continue;
        Node* n = e.node.get();
        if (!n) {
            end(e);
            continue;
        }
        e.elapsed += dt;
        const bool finished = e.elapsed >= e.duration;
        // A duration of 0 is finished in its first step, so nothing is divided by 0.
        const float t = finished ? 1.0f : e.elapsed / e.duration;
        switch (e.kind) {
            case Kind::move: {
                const float f = ease(e.curve, t);
                // With done at 0.25 and f at 0.4, this step covers 0.15 of amount, along the
                // node's own axes.
                n->set_position(n->position() + n->rotation() * (e.amount * (f - e.done)));
                e.done = f;
                break;
            }
            case Kind::rotate: {
                const float f = ease(e.curve, t);
                n->set_local_rotation(n->local_rotation() * quat_from_euler(e.amount * (f - e.done)));
                e.done = f;
                break;
            }
            case Kind::shake_scale:
            case Kind::shake_rotation: {
                const float decay = 1.0f - t;
                const Vec3 jitter(random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f));
                // An amount of 0.2 halfway through stays within 0.1 either way; the last step's
                // zero offset undoes the shake.
                apply_shake(*n, e, finished ? Vec3(0.0f) : jitter * e.amount * decay);
                break;
            }
        }
        if (finished) end(e);
    }
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [](const Effect& e) { return e.dead; }),
                   effects_.end());
}

}  // namespace eng
