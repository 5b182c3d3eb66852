#pragma once
// Removes its node after a delay of scaled game time.
#include <string_view>

#include "engine/core/world.h"

class DestroyMe : public eng::Behaviour<DestroyMe> {
public:
    static constexpr std::string_view kType = "DestroyMe";
    float delayTime = 1.0f;

    void start() override { start_routine(remove_later()); }

private:
    eng::Routine remove_later() {
        co_await eng::wait_seconds(delayTime);
        world().destroy(node());
    }
};
