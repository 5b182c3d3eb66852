#pragma once
// Draws a polyline through world-space points, `width` world units wide, in one colour.
#include <vector>

#include "engine/core/node.h"
#include "engine/render/material.h"

namespace eng {

class LineRenderer : public Behaviour<LineRenderer> {
public:
    static constexpr std::string_view kType = "LineRenderer";
    std::vector<Vec3> points;
    float width = 0.1f;
    Vec4 color{1.0f};
};

}  // namespace eng
