#pragma once
// Sways the caustics of a water ground: while the node's ground shows the water, it steps through
// the water's frames by scaled time. Four steps a second: each step lays the whole ground again,
// so the net moves a pixel or two at a time instead of every frame. Counted from its own start, so
// a play looks the same whenever it is loaded.
#include <cmath>
#include <string_view>

#include "content/pictures/grounds.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"

namespace content {

class WaterCaustics : public eng::Behaviour<WaterCaustics> {
public:
    static constexpr std::string_view kType = "WaterCaustics";
    static constexpr double kStepSeconds = 0.25;

    void start() override { began_ = world().clock().time; }
    void update() override {
        const auto* renderer = node().get<eng::MeshRenderer>();
        if (!renderer || !renderer->shared_material()) return;
        eng::Material& material = *renderer->shared_material();
        if (material.texture().rfind("ground_water", 0) != 0) return;
        // Taken round the frames while still a double: scaled time pushed past any sense (a time
        // scale of 3e38 set by hand) makes a count of steps past what an integer holds.
        const double frame =
            std::fmod(std::floor((world().clock().time - began_) / kStepSeconds), static_cast<double>(kWaterFrames));
        material.set_texture(water_frame(std::isfinite(frame) ? static_cast<int>(frame) : 0));
    }

private:
    double began_ = 0.0;
};

}  // namespace content
