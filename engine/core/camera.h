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

    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool on) { set_shown(orthographic_, on); }
    // Vertical, degrees.
    float field_of_view() const { return field_of_view_; }
    void set_field_of_view(float degrees) { set_shown(field_of_view_, degrees); }
    // Half the visible height, world units.
    float orthographic_size() const { return orthographic_size_; }
    void set_orthographic_size(float size) { set_shown(orthographic_size_, size); }
    float near_clip() const { return near_clip_; }
    void set_near_clip(float d) { set_shown(near_clip_, d); }
    float far_clip() const { return far_clip_; }
    void set_far_clip(float d) { set_shown(far_clip_, d); }
    Vec3 background() const { return background_; }
    void set_background(Vec3 c) { set_shown(background_, c); }

    // Screen pixels, origin at the bottom left; z is the distance along the view axis.
    Vec3 world_to_screen(Vec3 world, int width, int height) const;
    Ray screen_ray(Vec2 pixel, int width, int height) const;
    // Camera space (x right, y up, z forward) of a world point.
    Vec3 to_view(Vec3 world) const;

    static Camera* main(const World& world);
    // The node's camera when it is one the main camera may be (tagged "MainCamera", enabled);
    // the main one is the first such in hierarchy order among active nodes.
    static Camera* main_candidate(const Node& node);

private:
    bool orthographic_ = false;
    float field_of_view_ = 60.0f;
    float orthographic_size_ = 5.0f;
    float near_clip_ = 0.3f;
    float far_clip_ = 1000.0f;
    Vec3 background_{0.1f, 0.1f, 0.12f};
};

}  // namespace eng
