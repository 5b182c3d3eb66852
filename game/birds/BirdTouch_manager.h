#pragma once
// Marks the bird as hit when a touch (phones) or a click (elsewhere) meets its collider.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

class BirdTouch_manager : public eng::Behaviour<BirdTouch_manager> {
public:
    static constexpr std::string_view kType = "BirdTouch_manager";

    void update() override;

private:
    void mark_if_on_bird(eng::Vec2 screen_pos);
};
