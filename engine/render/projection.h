#pragma once
// A camera's view and projection as one matrix into the rasterizer's clip space, matching
// Camera::world_to_screen.
#include <glm/mat4x4.hpp>

#include "engine/core/math.h"

namespace eng {

class Camera;

struct Projection {
    glm::mat4 view_proj{1.0f};
    Vec3 eye{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    bool orthographic = false;
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    // Pixels per world unit: at distance 1 for a perspective camera, anywhere for an orthographic one.
    float pixel_scale = 1.0f;

    // Distance along the view axis.
    float view_depth(Vec3 world) const { return glm::dot(world - eye, forward); }
    // How many pixels a length at this view depth covers on screen.
    float pixels(float length, float depth) const {
        return orthographic ? length * pixel_scale : length * pixel_scale / (depth > near_clip ? depth : near_clip);
    }
};

Projection projection_of(const Camera& camera, int width, int height);

}  // namespace eng
