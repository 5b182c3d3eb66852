/*
 * Maps world points to screen pixels and pixels back to rays, for both projections, and finds the
 * main camera. Both ways pass through coordinates that run from -1 to 1 across the screen, so a
 * change to a projection's scale has to be made in world_to_screen and screen_ray alike.
 */
#include "engine/core/camera.h"

#include <cmath>

#include "engine/core/world.h"

namespace eng {

// The position comes off before the rotation is undone; the node's scale plays no part.
Vec3 Camera::to_view(Vec3 world) const { return glm::inverse(node().rotation()) * (world - node().position()); }

Vec3 Camera::world_to_screen(Vec3 world, int width, int height) const {
    const Vec3 v = to_view(world);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    float nx = 0.0f;
    float ny = 0.0f;
    if (orthographic_) {
        nx = v.x / (orthographic_size_ * aspect);
        ny = v.y / orthographic_size_;
    } else {
        const float t = std::tan(glm::radians(field_of_view_) / 2.0f);
        // Avoids dividing by zero for a point level with the camera. The returned z is still the
        // true one, negative for points behind, whose x and y come out mirrored.
        const float z = v.z != 0.0f ? v.z : 1e-6f;
        nx = v.x / (z * t * aspect);
        ny = v.y / (z * t);
    }
    // With orthographic size 5 on an 800 by 400 screen, view x 5 gives nx 0.5 and pixel 600.
    return {(nx + 1.0f) * 0.5f * static_cast<float>(width), (ny + 1.0f) * 0.5f * static_cast<float>(height), v.z};
}

Ray Camera::screen_ray(Vec2 pixel, int width, int height) const {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float nx = pixel.x / static_cast<float>(width) * 2.0f - 1.0f;
    const float ny = pixel.y / static_cast<float>(height) * 2.0f - 1.0f;
    const Quat rot = node().rotation();
    if (orthographic_) {
        // Orthographic rays run parallel and start on the near plane; perspective rays all start
        // at the node.
        const Vec3 offset(nx * orthographic_size_ * aspect, ny * orthographic_size_, near_clip_);
        return {node().position() + rot * offset, glm::normalize(rot * Vec3(0, 0, 1))};
    }
    const float t = std::tan(glm::radians(field_of_view_) / 2.0f);
    const Vec3 dir = glm::normalize(Vec3(nx * t * aspect, ny * t, 1.0f));
    return {node().position(), glm::normalize(rot * dir)};
}

namespace {

// The active nodes depth first in hierarchy order, as World::visit_active walks them, stopping
// at the first camera found: the rest of a crowded world is not walked.
Camera* first_main(Node& n) {
    // An inactive node hides its whole subtree from the search.
    if (!n.alive() || !n.active_self()) return nullptr;
    if (Camera* c = Camera::main_candidate(n)) return c;
    for (const auto& child : n.children())
        if (Camera* c = first_main(*child)) return c;
    return nullptr;
}

}  // namespace

Camera* Camera::main_candidate(const Node& node) {
    if (node.tag() != "MainCamera") return nullptr;
    Camera* c = node.get<Camera>();
    return c && c->enabled() ? c : nullptr;
}

Camera* Camera::main(const World& world) {
    for (const auto& root : world.roots())
        if (Camera* c = first_main(*root)) return c;
    return nullptr;
}

}  // namespace eng
