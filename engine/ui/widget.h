#pragma once
// Widgets of the UI kit: a size in UI units, a colour with alpha, and a drawing depth.
// Panels multiply the alpha of everything below them. What they draw changes through setters, so
// the world knows when a frame would look different.
#include <string>

#include "engine/core/node.h"

namespace eng {

class Widget : public Behaviour<Widget> {
public:
    static constexpr std::string_view kType = "Widget";

    int width() const { return width_; }
    void set_width(int w) { set_shown(width_, w); }
    int height() const { return height_; }
    void set_height(int h) { set_shown(height_, h); }
    Vec4 color() const { return color_; }
    void set_color(Vec4 c) { set_shown(color_, c); }
    int depth() const { return depth_; }
    void set_depth(int d) { set_shown(depth_, d); }

    float alpha() const { return color_.a; }
    void set_alpha(float a) { set_color({color_.r, color_.g, color_.b, a}); }
    // Alpha after every panel above this widget.
    float final_alpha() const;

private:
    int width_ = 100;
    int height_ = 100;
    Vec4 color_{1.0f};
    int depth_ = 0;
};

class Panel : public Behaviour<Panel> {
public:
    static constexpr std::string_view kType = "Panel";

    float alpha() const { return alpha_; }
    void set_alpha(float a) { set_shown(alpha_, a); }
    int depth() const { return depth_; }
    void set_depth(int d) { set_shown(depth_, d); }

private:
    float alpha_ = 1.0f;
    int depth_ = 0;
};

// A picture widget; the picture is a resource name that can be changed at run time.
class UITexture : public Behaviour<UITexture, Widget> {
public:
    static constexpr std::string_view kType = "UITexture";

    const std::string& texture() const { return texture_; }
    void set_texture(std::string name) { set_shown(texture_, std::move(name)); }

private:
    std::string texture_;
};

}  // namespace eng
