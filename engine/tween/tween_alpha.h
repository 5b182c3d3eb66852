#pragma once
// The UI kit's alpha tween: the alpha of the node's widget, else its panel, else the "_Color" of
// its renderer's material.
#include <string_view>

#include "engine/ui/ui_tween.h"

namespace eng {

class TweenAlpha : public UITween<TweenAlpha, float> {
public:
    static constexpr std::string_view kType = "TweenAlpha";
    void set_value(float a);
};

}  // namespace eng
