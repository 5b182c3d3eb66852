#pragma once
// Marks the bird of the bird scene; the scene's controller reacts once it is hit.
#include <string_view>

#include "engine/core/component.h"

class one_bird_manager : public eng::Behaviour<one_bird_manager> {
public:
    static constexpr std::string_view kType = "one_bird_manager";
    bool is_hitted = false;
};
