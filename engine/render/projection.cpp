/*
 * Combines a camera's rotation, position and lens settings into one world-to-clip matrix, and
 * fills in the eye, forward axis and pixel scale that view_depth and pixels read.
 */
#include "engine/render/projection.h"

#include <cmath>

#include "engine/core/camera.h"

namespace eng {

Projection projection_of(const Camera& camera, int width, int height) {
    Projection p;
    const Quat rot = camera.node().rotation();
    p.eye = camera.node().position();
    p.forward = glm::normalize(rot * Vec3(0, 0, 1));
    p.orthographic = camera.orthographic();
    p.near_clip = camera.near_clip();
    p.far_clip = camera.far_clip();
    // The translation by -eye sits in the last column and applies first, so the rotation is undone
    // about the eye.
    const glm::mat4 view =
        glm::mat4_cast(glm::inverse(rot)) * glm::mat4(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f,
                                                      0.0f, -p.eye.x, -p.eye.y, -p.eye.z, 1.0f);
    const float aspect = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
    const float n = camera.near_clip(), f = camera.far_clip();
    glm::mat4 proj(0.0f);  // columns
    if (camera.orthographic()) {
        const float s = camera.orthographic_size();
        proj[0][0] = 1.0f / (s * aspect);
        proj[1][1] = 1.0f / s;
        proj[2][2] = 2.0f / (f - n);
        proj[3][2] = -(f + n) / (f - n);
        proj[3][3] = 1.0f;
        // The view is 2 * s units high: height 1000 with s = 5 gives 100 pixels per unit.
        p.pixel_scale = 0.5f * static_cast<float>(height) / s;
    } else {
        const float t = std::tan(glm::radians(camera.field_of_view()) / 2.0f);
        proj[0][0] = 1.0f / (t * aspect);
        proj[1][1] = 1.0f / t;
        // With n = 1 and f = 3, z = 1 gives 2 - 3 = -1 and z = 3 gives 6 - 3 = 3; dividing by w =
        // z maps them to -1 and 1.
        proj[2][2] = (f + n) / (f - n);
        proj[3][2] = -2.0f * f * n / (f - n);
        proj[2][3] = 1.0f;
        p.pixel_scale = 0.5f * static_cast<float>(height) / t;
    }
    p.view_proj = proj * view;
    return p;
}

}  // namespace eng
