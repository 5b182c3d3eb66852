#include "content/chase/creatures.h"

#include "content/common/build.h"
#include "content/sound/clips.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/One_obj_movement.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Vec3;
using eng::Vec4;

// Flying bodies hang this high above the crawl plane before the height map lifts them.
constexpr float kFlyingRootY = 2.0f;

// The parts every chase object has: tag, planner, movement, sound, collider and body. Its body
// parts go under the returned node (the "root" child for flying creatures).
eng::Node& chase_object(eng::World& world, const std::string& name, bool flying, Vec3 collider_size) {
    eng::Node& n = world.make_template(name);
    n.set_tag("object");
    n.add<One_obj_manager>();
    n.add<One_obj_movement>().is_ignoreStoping_at_duplication = flying;
    n.add<eng::AudioSource>();
    auto& col = n.add<eng::Collider>();
    // A flying creature's collider is a column from the ground to above its highest flight, so
    // a touch from above finds it at any height.
    col.size = flying ? Vec3(collider_size.x, 12.0f, collider_size.z) : collider_size;
    col.center = flying ? Vec3(0.0f, 5.0f, 0.0f) : Vec3(0.0f, collider_size.y * 0.5f, 0.0f);
    n.add<eng::Rigidbody>();
    if (!flying) return n;
    eng::Node& root = n.add_child("root");
    root.set_local_position({0.0f, kFlyingRootY, 0.0f});
    return root;
}

eng::Node* ladybug(eng::World& w, const std::string& name, Vec4 shell, Vec4 spots) {
    eng::Node& b = chase_object(w, name, false, {3.0f, 1.6f, 4.0f});
    part(b, "shell", Mesh::sphere, {0, 0.6f, 0}, {3.0f, 1.4f, 3.6f}, shell);
    part(b, "head", Mesh::sphere, {0, 0.5f, 1.9f}, {1.5f, 1.0f, 1.1f}, rgb(25, 25, 30));
    part(b, "seam", Mesh::box, {0, 1.25f, -0.2f}, {0.12f, 0.1f, 3.0f}, rgb(20, 20, 20));
    const Vec3 dots[] = {{-0.8f, 1.15f, 0.6f}, {0.8f, 1.15f, 0.6f}, {-0.9f, 1.1f, -0.7f}, {0.9f, 1.1f, -0.7f}};
    for (Vec3 d : dots) part(b, "spot", Mesh::sphere, d, {0.6f, 0.35f, 0.6f}, spots);
    return &b;
}

eng::Node* mouse(eng::World& w, const std::string& name, Vec4 fur, Vec4 ears) {
    eng::Node& b = chase_object(w, name, false, {2.4f, 1.8f, 4.4f});
    part(b, "body", Mesh::sphere, {0, 0.8f, 0}, {2.2f, 1.6f, 3.4f}, fur);
    part(b, "head", Mesh::sphere, {0, 0.9f, 1.9f}, {1.4f, 1.2f, 1.6f}, fur);
    part(b, "ear_l", Mesh::sphere, {-0.6f, 1.6f, 1.7f}, {0.8f, 0.8f, 0.2f}, ears);
    part(b, "ear_r", Mesh::sphere, {0.6f, 1.6f, 1.7f}, {0.8f, 0.8f, 0.2f}, ears);
    part(b, "nose", Mesh::sphere, {0, 0.9f, 2.75f}, {0.3f, 0.3f, 0.3f}, rgb(240, 140, 160));
    part(b, "tail", Mesh::box, {0, 0.4f, -2.6f}, {0.15f, 0.15f, 2.4f}, ears, {-10, 0, 0});
    return &b;
}

eng::Node* beetle(eng::World& w, const std::string& name, Vec4 shell, Vec4 legs) {
    eng::Node& b = chase_object(w, name, false, {3.0f, 1.4f, 4.2f});
    part(b, "shell", Mesh::sphere, {0, 0.7f, -0.2f}, {2.4f, 1.2f, 3.4f}, shell);
    part(b, "head", Mesh::sphere, {0, 0.5f, 1.7f}, {1.2f, 0.8f, 1.0f}, legs);
    part(b, "horn", Mesh::box, {0, 0.8f, 2.4f}, {0.2f, 0.2f, 1.0f}, legs, {-25, 0, 0});
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            part(b, "leg", Mesh::box, {side * 1.5f, 0.2f, 0.9f - i * 0.9f}, {1.4f, 0.12f, 0.15f}, legs,
                 {0, static_cast<float>(side * (i - 1) * 20), 0});
    return &b;
}

eng::Node* fish(eng::World& w, const std::string& name, Vec4 scales, Vec4 fins) {
    eng::Node& b = chase_object(w, name, false, {2.2f, 1.4f, 4.6f});
    part(b, "body", Mesh::sphere, {0, 0.7f, 0.3f}, {1.6f, 1.3f, 3.6f}, scales);
    part(b, "tail", Mesh::box, {0, 0.7f, -1.9f}, {1.8f, 0.12f, 1.0f}, fins, {0, 45, 0});
    part(b, "fin", Mesh::box, {0, 1.3f, 0.2f}, {0.1f, 0.5f, 1.2f}, fins);
    part(b, "eye_l", Mesh::sphere, {-0.6f, 0.9f, 1.6f}, {0.35f, 0.35f, 0.35f}, rgb(20, 20, 30));
    part(b, "eye_r", Mesh::sphere, {0.6f, 0.9f, 1.6f}, {0.35f, 0.35f, 0.35f}, rgb(20, 20, 30));
    return &b;
}

eng::Node* butterfly(eng::World& w, const std::string& name, Vec4 wings, Vec4 body) {
    eng::Node& root = chase_object(w, name, true, {4.4f, 1.0f, 3.6f});
    part(root, "body", Mesh::sphere, {0, 0, 0}, {0.5f, 0.5f, 2.4f}, body);
    part(root, "wing_l", Mesh::box, {-1.2f, 0, 0.3f}, {2.2f, 0.08f, 1.8f}, wings, {0, 0, -15});
    part(root, "wing_r", Mesh::box, {1.2f, 0, 0.3f}, {2.2f, 0.08f, 1.8f}, wings, {0, 0, 15});
    part(root, "hind_l", Mesh::box, {-0.9f, 0, -0.9f}, {1.4f, 0.08f, 1.2f}, wings * 0.85f, {0, 20, -10});
    part(root, "hind_r", Mesh::box, {0.9f, 0, -0.9f}, {1.4f, 0.08f, 1.2f}, wings * 0.85f, {0, -20, 10});
    return root.parent();
}

eng::Node* fly(eng::World& w, const std::string& name, Vec4 body, Vec4 wings) {
    eng::Node& root = chase_object(w, name, true, {3.0f, 1.0f, 3.0f});
    part(root, "body", Mesh::sphere, {0, 0, 0}, {1.0f, 0.9f, 1.8f}, body);
    part(root, "eyes", Mesh::sphere, {0, 0.1f, 0.9f}, {1.1f, 0.6f, 0.6f}, rgb(150, 30, 30));
    part(root, "wing_l", Mesh::box, {-0.8f, 0.4f, -0.3f}, {1.4f, 0.05f, 0.7f}, wings, {0, 25, -10});
    part(root, "wing_r", Mesh::box, {0.8f, 0.4f, -0.3f}, {1.4f, 0.05f, 0.7f}, wings, {0, -25, 10});
    return root.parent();
}

}  // namespace

std::vector<CreatureSet> make_creatures(eng::World& w) {
    return {
        {"Ladybugs",
         {ladybug(w, "ladybug_red", rgb(220, 40, 35), rgb(20, 20, 20)),
          ladybug(w, "ladybug_yellow", rgb(245, 200, 40), rgb(40, 30, 20))},
         false},
        {"Mice",
         {mouse(w, "mouse_grey", rgb(150, 150, 160), rgb(235, 170, 180)),
          mouse(w, "mouse_brown", rgb(140, 95, 60), rgb(220, 160, 140))},
         false},
        {"Beetles",
         {beetle(w, "beetle_green", rgb(40, 140, 80), rgb(30, 40, 30)),
          beetle(w, "beetle_blue", rgb(50, 80, 200), rgb(20, 20, 40))},
         false},
        {"Fish",
         {fish(w, "fish_orange", rgb(250, 140, 30), rgb(255, 220, 180)),
          fish(w, "fish_blue", rgb(60, 150, 230), rgb(200, 230, 255))},
         false},
        {"Butterflies",
         {butterfly(w, "butterfly_blue", rgb(70, 120, 250), rgb(30, 30, 30)),
          butterfly(w, "butterfly_orange", rgb(250, 150, 40), rgb(40, 30, 20))},
         true},
        {"Flies",
         {fly(w, "fly_black", rgb(40, 40, 45), rgb(200, 220, 240, 160)),
          fly(w, "fly_green", rgb(40, 120, 60), rgb(210, 240, 210, 160))},
         true},
    };
}

}  // namespace content
