#pragma once
// Swings named parts of a creature (legs, wings, tail, fins) in cycles that follow how far the
// creature has moved, so a running creature scurries and a stopped one stands still. Flyers
// also beat their wings at a resting rate. Deterministic: driven by positions only. The parts are
// this motion's own to turn: it turns them again only when the cycle moved.
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace content {

class CreatureMotion : public eng::Behaviour<CreatureMotion> {
public:
    static constexpr std::string_view kType = "CreatureMotion";

    struct Swing {
        std::string part;  // a descendant's name
        eng::Vec3 axis;    // in the part's parent space
        float degrees;     // largest turn either way
        float offset;      // in cycles, so legs can step in turn
    };

    std::vector<Swing> swings;
    float stride = 2.0f;        // distance of one cycle in the creature's own units
    float resting_rate = 0.0f;  // cycles a second when not moving

    void update() override;
    // Cycles done so far, for tests.
    float cycle() const { return cycle_; }

private:
    struct Bound {
        eng::Ref<eng::Node> node;
        eng::Quat rest;
    };
    void bind();

    std::vector<Bound> bound_;
    bool bound_done_ = false;
    bool has_last_ = false;
    eng::Vec3 last_{0.0f};
    float cycle_ = 0.0f;
    // The cycle the parts were last turned for: no one else turns them.
    bool posed_ = false;
    float posed_cycle_ = 0.0f;
};

}  // namespace content
