#pragma once
// Shakes its node's rotation for the life of the node.
#include <string_view>

#include "engine/core/shaker.h"
#include "engine/core/world.h"

class Shakeloop_tween : public eng::Behaviour<Shakeloop_tween> {
public:
    static constexpr std::string_view kType = "Shakeloop_tween";
    eng::Vec3 shake_amount{0.0f};

    // A million seconds outlasts any scene; nothing stops it early.
    static constexpr float kDuration = 1000000.0f;

    void start() override { world().shakes().shake_rotation(node(), shake_amount, kDuration); }
};
