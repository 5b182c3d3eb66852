#pragma once
// A text label of the UI kit.
#include <string>

#include "engine/core/node.h"

namespace eng {

class Label : public Behaviour<Label> {
public:
    static constexpr std::string_view kType = "Label";
    std::string text;
};

}  // namespace eng
