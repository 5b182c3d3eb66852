#pragma once
// A text label of the UI kit.
#include <string>

#include "engine/ui/widget.h"

namespace eng {

class Label : public Behaviour<Label, Widget> {
public:
    static constexpr std::string_view kType = "Label";
    // Width 0: lines break only at '\n'; a width breaks longer lines between words to fit it.
    Label() { width = 0; }
    std::string text;
    int font_size = 60;
};

}  // namespace eng
