#pragma once
// Additive moves and turns along a node's own axes, and scale and rotation shakes. Every effect
// adds its own offset on top of whatever else moves the node, and takes it back when it ends.
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/node_counts.h"
#include "engine/core/object.h"
#include "engine/device/random.h"
#include "engine/time/clock.h"

namespace eng {

class Node;

class Shaker {
public:
    Shaker(const Clock& clock, Random& random) : clock_(clock), random_(random) {}

    void move_by(Node& node, Vec3 by, float duration, Ease curve);
    void rotate_by(Node& node, Vec3 degrees, float duration, Ease curve);
    void shake_scale(Node& node, Vec3 amount, float duration);
    void shake_rotation(Node& node, Vec3 degrees, float duration);
    // Ends every effect of the node; shakes take their offset back.
    void stop_all(const Node& node);
    bool any_running(const Node& node) const;
    void advance();
    std::size_t count() const;

private:
    enum class Kind { move, rotate, shake_scale, shake_rotation };
    struct Effect {
        Ref<Node> node;
        Kind kind;
        Vec3 amount;
        float duration;
        float elapsed;
        Ease curve;
        float done;
        Vec3 applied;
        bool dead;
    };
    void add(Node& node, Kind kind, Vec3 amount, float duration, Ease curve);
    void apply_shake(Node& n, Effect& e, Vec3 offset);
    void end(Effect& e);

    const Clock& clock_;
    Random& random_;
    std::vector<Effect> effects_;
    NodeCounts running_;
};

}  // namespace eng
