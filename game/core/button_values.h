#pragma once
// Values that menu buttons carry: the object set a like button selects (none: mixed mode), and
// the number an options button selects.
#include <cstdint>
#include <string_view>

#include "engine/core/node.h"

class TargetSet_info : public eng::Behaviour<TargetSet_info> {
public:
    static constexpr std::string_view kType = "TargetSet_info";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"target_anim_set", &TargetSet_info::target_anim_set}};
    }
    eng::Ref<eng::Node> target_anim_set;
};

class Btn_targetVal : public eng::Behaviour<Btn_targetVal> {
public:
    static constexpr std::string_view kType = "Btn_targetVal";
    std::int32_t val = 0;
};
