#pragma once
// The UI kit's colour tween: the colour of the node's widget, else the "_Color" of its
// renderer's material.
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/ui_tween.h"

namespace eng {

class TweenColor : public UITween<TweenColor, Vec4> {
public:
    static constexpr std::string_view kType = "TweenColor";
    void set_value(Vec4 c);
};

}  // namespace eng
