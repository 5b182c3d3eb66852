#pragma once
// The engine's own UI text element, beside the UI kit's Label: a text, its size and its colour.
#include <string>

#include "engine/ui/widget.h"

namespace eng {

class Text : public Behaviour<Text> {
public:
    static constexpr std::string_view kType = "Text";

    const std::string& text() const { return text_; }
    void set_text(std::string text) { set_shown(text_, std::move(text)); }
    int size() const { return size_; }
    void set_size(int size) { set_shown(size_, size); }
    Vec4 color() const { return color_; }
    void set_color(Vec4 c) { set_shown(color_, c); }

private:
    std::string text_;
    int size_ = 14;
    Vec4 color_{0.2f, 0.2f, 0.2f, 1.0f};
};

}  // namespace eng
