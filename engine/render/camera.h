#pragma once
// A camera looking along its node's forward axis. The main camera is the first active camera
// on a node tagged "MainCamera".
#include "engine/core/node.h"

namespace eng {

class World;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera : public Behaviour<Camera> {
public:
    static constexpr std::string_view kType = "Camera";

    bool orthographic = false;
    float field_of_view = 60.0f;     // vertical, degrees
    float orthographic_size = 5.0f;  // half the visible height, world units
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    Vec3 background{0.1f, 0.1f, 0.12f};

    // Screen pixels, origin at the bottom left; z is the distance along the view axis.
    Vec3 world_to_screen(Vec3 world, int width, int height) const;
    Ray screen_ray(Vec2 pixel, int width, int height) const;
    // Camera space (x right, y up, z forward) of a world point.
    Vec3 to_view(Vec3 world) const;

    static Camera* main(const World& world);
};

}  // namespace eng
