#pragma once
// The engine's own UI text element, beside the UI kit's Label: a text, its size and its colour.
#include <string>

#include "engine/ui/widget.h"

namespace eng {

class Text : public Behaviour<Text> {
public:
    static constexpr std::string_view kType = "Text";
    std::string text;
    int size = 14;
    Vec4 color{0.2f, 0.2f, 0.2f, 1.0f};
};

}  // namespace eng
