#pragma once
// Sways its node about the node's own forward axis in a slow wave of scaled time, as plants in
// a breeze. Driven by the clock alone, so it draws from no random source; counted from its own
// start, so a scene looks the same whenever it is loaded.
#include <cmath>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"

namespace content {

class Sway : public eng::Behaviour<Sway> {
public:
    static constexpr std::string_view kType = "Sway";
    float degrees = 3.0f;
    float period = 2.6f;  // seconds
    float phase = 0.0f;   // radians

    void awake() override { rest_ = node().local_rotation(); }
    void start() override { began_ = world().clock().time; }
    void update() override {
        const double t = (world().clock().time - began_) * 6.283185307179586 / period + phase;
        const auto angle = static_cast<float>(degrees * std::sin(t));
        node().set_local_rotation(rest_ * glm::angleAxis(glm::radians(angle), eng::Vec3(0, 0, 1)));
    }

private:
    eng::Quat rest_{1, 0, 0, 0};
    double began_ = 0.0;
};

}  // namespace content
