#pragma once
// A text label of the UI kit.
#include <string>

#include "engine/ui/widget.h"

namespace eng {

class Label : public Behaviour<Label, Widget> {
public:
    static constexpr std::string_view kType = "Label";
    // Width 0: lines break only at '\n'; a width breaks longer lines between words to fit it.
    Label() { set_width(0); }

    const std::string& text() const { return text_; }
    void set_text(std::string text) { set_shown(text_, std::move(text)); }
    int font_size() const { return font_size_; }
    void set_font_size(int size) { set_shown(font_size_, size); }

private:
    std::string text_;
    int font_size_ = 60;
};

}  // namespace eng
