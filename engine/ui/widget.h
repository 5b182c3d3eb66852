#pragma once
// Widgets of the UI kit: a size in UI units, a colour with alpha, and a drawing depth.
// Panels multiply the alpha of everything below them.
#include <string>

#include "engine/core/node.h"

namespace eng {

class Widget : public Behaviour<Widget> {
public:
    static constexpr std::string_view kType = "Widget";
    int width = 100;
    int height = 100;
    Vec4 color{1.0f};
    int depth = 0;

    float alpha() const { return color.a; }
    void set_alpha(float a) { color.a = a; }
    // Alpha after every panel above this widget.
    float final_alpha() const;
};

class Panel : public Behaviour<Panel> {
public:
    static constexpr std::string_view kType = "Panel";
    float alpha = 1.0f;
    int depth = 0;
};

// A picture widget; the picture is a resource name that can be changed at run time.
class UITexture : public Behaviour<UITexture, Widget> {
public:
    static constexpr std::string_view kType = "UITexture";
    std::string texture;
};

}  // namespace eng
