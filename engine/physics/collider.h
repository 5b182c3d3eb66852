#pragma once
// Box and sphere colliders in their node's space, and the rigid body settings a hit changes.
#include <optional>

#include "engine/core/camera.h"
#include "engine/core/node.h"

namespace eng {

enum class ColliderShape { box, sphere };

class Collider : public Behaviour<Collider> {
public:
    static constexpr std::string_view kType = "Collider";
    ColliderShape shape = ColliderShape::box;
    Vec3 center{0.0f};
    Vec3 size{1.0f};      // box
    float radius = 0.5f;  // sphere

    // Distance along the ray to the first point where it enters this collider.
    std::optional<float> intersect(const Ray& ray) const;
};

class Rigidbody : public Behaviour<Rigidbody> {
public:
    static constexpr std::string_view kType = "Rigidbody";
    bool freeze_rotation = true;
    float angular_drag = 0.05f;
};

struct RayHit {
    Collider* collider = nullptr;
    Node* node = nullptr;
    Vec3 point{0.0f};
    float distance = 0.0f;
};

// Nearest enabled collider on an active node that the ray meets, with no distance limit.
std::optional<RayHit> raycast(const World& world, const Ray& ray);
// A ray from the main camera through a screen pixel (origin bottom left).
std::optional<RayHit> raycast_from_main_camera(const World& world, Vec2 pixel);

}  // namespace eng
