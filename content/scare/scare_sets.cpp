#include "content/scare/scare_sets.h"

#include "content/common/build.h"
#include "content/scare/scare_object.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Vec3;
using eng::Vec4;

// Every object waits this far under the floor, and walks from far behind to near the viewer.
constexpr float kSunk = 6.0f;
constexpr float kFarZ = 24.0f;

ScarePath path(float start_x, float turn_x, float turn_z, float far_z = kFarZ) {
    return {{start_x, kFloorY - kSunk, far_z}, {start_x, kFloorY, far_z}, {turn_x, kFloorY, turn_z}};
}

// Bodies face -z, towards the viewer; their feet are at the body's origin.
eng::Node* zombie(eng::Node& stage, const char* name, ScarePath way, Vec4 skin, Vec4 shirt, Vec4 pants,
                  float arm_lift) {
    eng::Node& b = scare_object(stage, {name, way, 1.0f, "groan", {1.9f, 4.0f, 2.2f}});
    part(b, "leg_l", Mesh::box, {-0.32f, 0.8f, 0.0f}, {0.45f, 1.6f, 0.45f}, pants);
    part(b, "leg_r", Mesh::box, {0.32f, 0.8f, 0.1f}, {0.45f, 1.6f, 0.45f}, pants, {8, 0, 0});
    part(b, "torso", Mesh::box, {0, 2.3f, 0}, {1.3f, 1.5f, 0.7f}, shirt, {0, 0, -4});
    part(b, "head", Mesh::box, {0.05f, 3.4f, -0.05f}, {0.8f, 0.8f, 0.8f}, skin, {0, 0, 10});
    part(b, "arm_l", Mesh::box, {-0.8f, 2.7f, -0.7f}, {0.3f, 0.3f, 1.5f}, skin, {-arm_lift, 0, 0});
    part(b, "arm_r", Mesh::box, {0.8f, 2.6f, -0.7f}, {0.3f, 0.3f, 1.5f}, skin, {6, 0, 0});
    part(b, "eye_l", Mesh::sphere, {-0.18f, 3.5f, -0.46f}, Vec3(0.16f), rgb(230, 40, 30));
    part(b, "eye_r", Mesh::sphere, {0.22f, 3.48f, -0.46f}, Vec3(0.12f), rgb(230, 40, 30));
    part(b, "mouth", Mesh::box, {0.05f, 3.15f, -0.46f}, {0.4f, 0.08f, 0.05f}, rgb(40, 10, 10));
    return b.parent();
}

eng::Node* wolf(eng::Node& stage, const char* name, ScarePath way, Vec4 fur, Vec4 chest, float head_lift) {
    eng::Node& b = scare_object(stage, {name, way, 1.5f, "howl", {1.6f, 3.0f, 5.2f}});
    part(b, "body", Mesh::sphere, {0, 1.4f, 0.2f}, {1.2f, 1.1f, 2.6f}, fur);
    part(b, "chest", Mesh::sphere, {0, 1.55f, -0.9f}, {1.25f, 1.3f, 1.2f}, chest);
    part(b, "head", Mesh::sphere, {0, 2.2f, -1.7f}, {0.9f, 0.85f, 1.0f}, fur, {-head_lift, 0, 0});
    part(b, "snout", Mesh::box, {0, 2.05f + head_lift * 0.01f, -2.3f}, {0.4f, 0.35f, 0.8f}, fur, {-head_lift, 0, 0});
    part(b, "nose", Mesh::sphere, {0, 2.15f + head_lift * 0.015f, -2.7f}, Vec3(0.18f), rgb(20, 20, 20));
    for (float side : {-1.0f, 1.0f}) {
        part(b, "ear", Mesh::box, {side * 0.3f, 2.7f, -1.55f}, {0.2f, 0.5f, 0.12f}, fur, {0, 0, side * -12.0f});
        part(b, "eye", Mesh::sphere, {side * 0.25f, 2.35f, -2.15f}, Vec3(0.16f), rgb(250, 210, 40));
        for (float z : {-0.9f, 0.9f})
            part(b, "leg", Mesh::cylinder, {side * 0.45f, 0.45f, z}, {0.3f, 0.9f, 0.3f}, fur);
    }
    part(b, "tail", Mesh::box, {0, 1.6f, 1.8f}, {0.28f, 0.28f, 1.3f}, fur, {30, 0, 0});
    return b.parent();
}

// A hissing cat: arched back, tail up, mouth open.
eng::Node* cat(eng::Node& stage, const char* name, ScarePath way, Vec4 fur, Vec4 marks) {
    eng::Node& b = scare_object(stage, {name, way, 2.0f, "hiss", {1.4f, 2.6f, 2.8f}});
    part(b, "body", Mesh::sphere, {0, 1.1f, 0}, {0.9f, 1.0f, 1.8f}, fur);
    part(b, "arch", Mesh::sphere, {0, 1.45f, 0.1f}, {0.8f, 0.8f, 1.0f}, fur);
    part(b, "head", Mesh::sphere, {0, 1.5f, -1.0f}, {0.8f, 0.75f, 0.75f}, fur);
    part(b, "tail", Mesh::box, {0, 2.1f, 0.95f}, {0.32f, 1.5f, 0.32f}, fur, {10, 0, 0});
    part(b, "mouth", Mesh::box, {0, 1.3f, -1.37f}, {0.26f, 0.14f, 0.05f}, rgb(230, 120, 140));
    for (float side : {-1.0f, 1.0f}) {
        part(b, "ear", Mesh::box, {side * 0.25f, 1.95f, -1.0f}, {0.2f, 0.32f, 0.1f}, fur, {0, 0, side * -20.0f});
        part(b, "eye", Mesh::sphere, {side * 0.18f, 1.6f, -1.34f}, Vec3(0.15f), rgb(90, 220, 60));
        part(b, "whisker", Mesh::box, {side * 0.4f, 1.38f, -1.3f}, {0.45f, 0.02f, 0.02f}, rgb(240, 240, 240),
             {0, 0, side * 8.0f});
        for (float z : {-0.6f, 0.6f})
            part(b, "leg", Mesh::cylinder, {side * 0.3f, 0.35f, z}, {0.2f, 0.7f, 0.2f}, fur);
    }
    for (float z : {-0.3f, 0.2f, 0.7f})
        part(b, "stripe", Mesh::box, {0, 1.8f, z}, {0.7f, 0.06f, 0.18f}, marks);
    return b.parent();
}

eng::Node* canister_vacuum(eng::Node& stage, const char* name, ScarePath way, Vec4 shell) {
    eng::Node& b = scare_object(stage, {name, way, 1.25f, "hum", {1.6f, 1.6f, 3.2f}});
    part(b, "canister", Mesh::sphere, {0, 0.6f, 0.4f}, {1.2f, 1.0f, 1.6f}, shell);
    part(b, "lid", Mesh::box, {0, 1.05f, 0.4f}, {0.8f, 0.12f, 1.0f}, rgb(40, 40, 45));
    for (float side : {-1.0f, 1.0f})
        part(b, "wheel", Mesh::cylinder, {side * 0.62f, 0.3f, 0.7f}, {0.55f, 0.1f, 0.55f}, rgb(30, 30, 30),
             {0, 0, 90});
    part(b, "hose", Mesh::box, {0, 0.85f, -0.55f}, {0.2f, 0.2f, 0.9f}, rgb(90, 90, 95), {-25, 0, 0});
    part(b, "wand", Mesh::box, {0, 0.55f, -1.3f}, {0.12f, 0.12f, 1.1f}, rgb(190, 190, 200), {20, 0, 0});
    part(b, "nozzle", Mesh::box, {0, 0.1f, -1.85f}, {0.9f, 0.16f, 0.35f}, rgb(30, 30, 30));
    part(b, "light", Mesh::sphere, {0, 0.75f, -0.35f}, Vec3(0.2f), rgb(255, 230, 90));
    return b.parent();
}

eng::Node* upright_vacuum(eng::Node& stage, const char* name, ScarePath way, Vec4 shell) {
    eng::Node& b = scare_object(stage, {name, way, 1.25f, "hum", {1.4f, 3.6f, 1.6f}});
    part(b, "base", Mesh::box, {0, 0.25f, -0.2f}, {1.2f, 0.5f, 1.2f}, rgb(50, 50, 55));
    part(b, "body", Mesh::box, {0, 1.35f, 0.2f}, {0.8f, 1.6f, 0.5f}, shell);
    part(b, "bag", Mesh::box, {0, 1.6f, 0.5f}, {0.6f, 1.2f, 0.2f}, rgb(160, 160, 170));
    part(b, "handle", Mesh::cylinder, {0, 2.8f, 0.35f}, {0.12f, 1.3f, 0.12f}, rgb(190, 190, 200));
    part(b, "grip", Mesh::box, {0, 3.45f, 0.35f}, {0.55f, 0.12f, 0.12f}, rgb(30, 30, 30));
    part(b, "headlight", Mesh::sphere, {0, 0.3f, -0.82f}, {0.35f, 0.2f, 0.1f}, rgb(255, 230, 90));
    return b.parent();
}

}  // namespace

ScareSets make_scare_sets(eng::Node& stage) {
    ScareSets s;
    s.zombies = {zombie(stage, "zombie_green", path(-0.8f, 0.5f, 1.0f), rgb(120, 170, 90),
                        rgb(60, 90, 150), rgb(70, 60, 50), 0.0f),
                 zombie(stage, "zombie_pale", path(0.8f, -0.4f, 0.5f), rgb(170, 180, 190),
                        rgb(130, 80, 50), rgb(40, 40, 60), 35.0f)};
    s.wolves = {wolf(stage, "wolf_grey", path(-1.0f, 0.8f, 2.5f, 26.0f), rgb(130, 130, 140),
                     rgb(200, 200, 205), 0.0f),
                wolf(stage, "wolf_black", path(1.0f, -0.6f, 2.0f, 26.0f), rgb(35, 35, 40),
                     rgb(70, 70, 80), 30.0f)};
    s.cats = {cat(stage, "cat_black", path(0.0f, 0.0f, 0.0f, 22.0f), rgb(30, 30, 35),
                  rgb(45, 45, 50)),
              cat(stage, "cat_orange", path(-0.6f, 0.6f, 0.5f, 22.0f), rgb(235, 140, 50),
                  rgb(180, 90, 30))};
    s.vacuums = {canister_vacuum(stage, "vacuum_red", path(0.5f, -0.3f, 1.0f), rgb(210, 40, 40)),
                 upright_vacuum(stage, "vacuum_blue", path(-0.5f, 0.4f, 1.0f), rgb(40, 90, 210))};
    return s;
}

}  // namespace content
