#pragma once
// The UI kit's scale tween: the node's local scale.
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/ui_tween.h"

namespace eng {

class TweenScale : public UITween<TweenScale, Vec3> {
public:
    static constexpr std::string_view kType = "TweenScale";
    void set_value(Vec3 v) { node().set_local_scale(v); }
};

}  // namespace eng
