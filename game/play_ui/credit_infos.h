#pragma once
// Marks the node that holds the credits; it has no behaviour.
#include <string_view>

#include "engine/core/component.h"

class credit_infos : public eng::Behaviour<credit_infos> {
public:
    static constexpr std::string_view kType = "credit_infos";
};
