#pragma once
// Property tweens of nodes. A tween takes its start value when it first advances, then sets
// start + (end - start) * ease(t / duration) every frame in scaled time until it ends.
// Single-axis tweens write only their own component, so tweens of different axes combine.
#include <cstdint>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/node_counts.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"

namespace eng {

enum class TweenProperty { position, local_position, euler, local_euler, local_scale };

namespace axes {
inline constexpr unsigned x = 1, y = 2, z = 4, all = 7;
}

class Tweener {
public:
    explicit Tweener(const Clock& clock) : clock_(clock) {}

    void start(Node& node, TweenProperty property, Vec3 to, float duration, Ease curve, unsigned mask = axes::all);
    bool any_running(const Node& node) const { return node.alive() && running_.any(node.handle()); }
    // Puts the node's running tweens `seconds` into their run, as if that much time had passed
    // (they still take their start values when they first advance): tweens started together
    // then end on different frames.
    void seek(const Node& node, float seconds);
    void cancel(const Node& node);
    void advance();
    std::size_t count() const;

private:
    struct Tween {
        AddressedRef<Node> node;
        float elapsed;
        float duration;
        Vec3 from;
        Vec3 to;
        TweenProperty property;
        unsigned mask;
        Ease curve;
        bool started;
        bool dead;
    };
    void end(Tween& t);

    const Clock& clock_;
    // Ended tweens stay in place, skipped, until they are half of all: a restarted tween costs
    // no move of every later one, and the order of starts is kept.
    std::vector<Tween> tweens_;
    std::size_t ended_ = 0;
    NodeCounts running_;
};

}  // namespace eng
