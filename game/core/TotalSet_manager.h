#pragma once
// The set rotation of mixed mode, which the menu fills and the chase plays through. Its object
// survives scene loads.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/core/Obj_set_manager.h"

class TotalSet_manager : public eng::Behaviour<TotalSet_manager> {
public:
    static constexpr std::string_view kType = "TotalSet_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"obj_set_managers", &TotalSet_manager::obj_set_managers}};
    }

    std::vector<eng::Ref<Obj_set_manager>> obj_set_managers;
    std::int32_t one_set_life_sec = 60;
    std::int32_t set_index = 0;

    void awake() override { node().set_survives_load(); }
    std::int32_t get_next_index() {
        ++set_index;
        if (set_index >= static_cast<std::int32_t>(obj_set_managers.size())) set_index = 0;
        return set_index;
    }
    void refresh() { set_index = 0; }
};
