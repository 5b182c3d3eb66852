#pragma once
// Grows a scare figure out of the ground as it rises and shrinks it into the ground as it
// sinks, so no slice of it is left lying at floor level: below the floor the figure scales
// down about its feet, and once its top would be under the floor nothing of it is drawn.
#include <string_view>

#include "engine/core/node.h"

namespace content {

class SinkingFigure : public eng::Behaviour<SinkingFigure> {
public:
    static constexpr std::string_view kType = "SinkingFigure";
    // Named in a missing-object error.
    static constexpr auto ref_fields() { return std::tuple{eng::RefField{"figure", &SinkingFigure::figure}}; }

    eng::Ref<eng::Node> figure;
    float floor_y = 0.0f;  // world height of the floor
    float height = 2.0f;   // the figure's height, world units

    void awake() override;
    void update() override;

private:
    eng::Vec3 rest_scale_{1.0f};
};

}  // namespace content
