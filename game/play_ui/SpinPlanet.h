#pragma once
// Turns its node about its own up axis, `speed` degrees per second of scaled time.
#include <string_view>

#include "engine/core/world.h"
#include "engine/time/clock.h"

class SpinPlanet : public eng::Behaviour<SpinPlanet> {
public:
    static constexpr std::string_view kType = "SpinPlanet";
    float speed = 4.0f;

    void update() override {
        const float degrees = speed * world().clock().delta;
        node().set_local_rotation(node().local_rotation() * glm::angleAxis(glm::radians(degrees), eng::Vec3(0, 1, 0)));
    }
};
