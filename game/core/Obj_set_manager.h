#pragma once
// One object set: the chase templates of the set and how the ground is dressed for it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/device/mixer.h"
#include "game/core/Color32.h"

class Obj_set_manager : public eng::Behaviour<Obj_set_manager> {
public:
    static constexpr std::string_view kType = "Obj_set_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() { return std::tuple{eng::RefField{"obj_set", &Obj_set_manager::obj_set}}; }

    std::vector<eng::Ref<eng::Node>> obj_set;
    float bg_metal_weight = 0.0f;
    Color32 bg_color{75, 80, 101, 255};
    // The ground's picture, multiplied by bg_color; empty for a plain colour.
    std::string bg_texture;
    eng::ClipRef bg_clip;
    // The sound of a hit on one of the set's creatures; none for the touch manager's own.
    eng::ClipRef hit_clip;
};
