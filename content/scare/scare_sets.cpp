#include "content/scare/scare_sets.h"

#include <algorithm>
#include <cmath>

#include "content/common/build.h"
#include "content/scare/scare_object.h"
#include "engine/render/mesh_renderer.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Vec3;
using eng::Vec4;
using Sound = std::string;

// Every object waits this far under the floor, and walks from far behind to near the viewer.
constexpr float kSunk = 6.0f;
constexpr float kFarZ = 24.0f;

ScarePath path(float start_x, float turn_x, float turn_z, float far_z = kFarZ) {
    return {{start_x, kFloorY - kSunk, far_z}, {start_x, kFloorY, far_z}, {turn_x, kFloorY, turn_z}};
}

eng::Node& glowing(eng::Node& parent, const std::string& name, Mesh mesh, Vec3 at, Vec3 size, Vec4 colour) {
    eng::Node& n = part(parent, name, mesh, at, size, colour);
    n.get<eng::MeshRenderer>()->shared_material()->set_shader(eng::find_shader("Unlit"));
    return n;
}

// A limb from a to b: a box whose length runs along the segment.
eng::Node& limb(eng::Node& parent, const std::string& name, Vec3 a, Vec3 b, float thick, Vec4 colour) {
    const Vec3 d = b - a;
    const float len = glm::length(d);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(-std::asin(std::clamp(d.y / std::max(len, 1e-4f), -1.0f, 1.0f)));
    return part(parent, name, Mesh::box, (a + b) * 0.5f, {thick, thick, len}, colour, {pitch, yaw, 0});
}

// Bodies face -z, towards the viewer; their feet are at the figure's origin.
// A zombie lurching forward with both arms out, in torn clothes: a ragged hem, a ripped sleeve,
// a patch; a round head with tufts of hair and glowing eyes.
eng::Node* zombie(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, Vec4 skin, Vec4 shirt,
                  Vec4 pants, float hunch) {
    eng::Node& f = scare_object(stage, {name, way, 1.0f, sound, {1.9f, 4.0f, 2.2f}});
    f.set_local_euler({hunch, 0, hunch * 0.3f});
    limb(f, "leg_l", {-0.32f, 1.6f, 0.0f}, {-0.36f, 0.0f, 0.1f}, 0.45f, pants);
    limb(f, "leg_r", {0.32f, 1.6f, 0.0f}, {0.3f, 0.0f, -0.35f}, 0.45f, pants);
    for (float side : {-1.0f, 1.0f})
        part(f, "shoe", Mesh::box, {side * 0.34f, 0.1f, -0.2f}, {0.5f, 0.2f, 0.7f}, rgb(35, 30, 28));
    part(f, "torso", Mesh::box, {0, 2.3f, 0}, {1.3f, 1.5f, 0.7f}, shirt, {0, 0, -4});
    // The hem hangs in strips of different lengths.
    for (int i = 0; i < 5; ++i)
        part(f, "rag", Mesh::box,
             {-0.5f + 0.25f * static_cast<float>(i), 1.45f - 0.06f * static_cast<float>(i % 3), -0.1f},
             {0.22f, 0.3f + 0.12f * static_cast<float>((i * 2) % 3), 0.6f}, shirt * 0.8f,
             {0, 0, static_cast<float>(i * 7 - 14)});
    part(f, "patch", Mesh::box, {0.3f, 2.6f, -0.36f}, {0.35f, 0.35f, 0.04f}, rgb(150, 120, 80), {0, 0, 15});
    part(f, "tear", Mesh::box, {-0.3f, 2.0f, -0.36f}, {0.3f, 0.12f, 0.04f}, skin * 0.8f, {0, 0, -20});
    part(f, "neck", Mesh::box, {0.02f, 3.1f, 0}, {0.35f, 0.3f, 0.35f}, skin);
    part(f, "head", Mesh::sphere, {0.05f, 3.55f, -0.05f}, {0.85f, 0.95f, 0.85f}, skin, {0, 0, 12});
    for (int i = 0; i < 3; ++i)
        part(f, "hair", Mesh::box, {-0.2f + 0.2f * static_cast<float>(i), 4.0f, 0.0f}, {0.12f, 0.25f, 0.12f},
             rgb(40, 35, 30), {0, 0, static_cast<float>(i * 20 - 20)});
    for (float side : {-1.0f, 1.0f}) {
        // Both arms reach towards the viewer; the sleeves end in tatters at the elbow.
        const Vec3 shoulder{side * 0.8f, 2.85f, -0.1f};
        const Vec3 elbow{side * 0.72f, 2.8f, -0.9f};
        const Vec3 hand{side * 0.62f, 2.75f - 0.1f * side, -1.7f};
        limb(f, "sleeve", shoulder, elbow, 0.42f, shirt * 0.9f);
        limb(f, "forearm", elbow, hand, 0.26f, skin);
        part(f, "hand", Mesh::sphere, hand + Vec3(0, 0, -0.12f), {0.3f, 0.2f, 0.35f}, skin);
        glowing(f, "eye", Mesh::sphere, {side * 0.2f, 3.6f, -0.45f}, Vec3(0.16f), rgb(255, 70, 40));
    }
    part(f, "mouth", Mesh::box, {0.05f, 3.28f, -0.42f}, {0.4f, 0.1f, 0.05f}, rgb(40, 10, 10), {0, 0, -8});
    return template_of(f);
}

// A wolf in three-quarter view: long body, deep chest, pointed ears, a long snout, a bushy tail
// and four legs. `howl` raises the head to the sky; without it the wolf prowls, head low.
eng::Node* wolf(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, Vec4 fur, Vec4 chest, bool howl,
                float turn) {
    eng::Node& f = scare_object(stage, {name, way, 1.5f, sound, {1.6f, 3.0f, 5.2f}});
    f.set_local_euler({0, turn, 0});
    const Vec4 dark = fur * 0.7f;
    part(f, "body", Mesh::sphere, {0, 1.55f, 0.3f}, {1.15f, 1.05f, 2.7f}, fur);
    part(f, "back", Mesh::sphere, {0, 1.95f, 0.3f}, {0.7f, 0.4f, 2.3f}, dark);
    part(f, "chest", Mesh::sphere, {0, 1.6f, -0.9f}, {1.2f, 1.35f, 1.2f}, chest);
    for (float side : {-1.0f, 1.0f})
        for (float z : {-0.85f, 1.2f}) {
            const float stride = howl ? 0.0f : 0.25f * side * (z < 0 ? 1.0f : -1.0f);
            limb(f, "leg", {side * 0.35f, 1.3f, z}, {side * 0.38f, 0.08f, z + stride}, 0.3f, fur);
            part(f, "paw", Mesh::sphere, {side * 0.38f, 0.08f, z + stride - 0.1f}, {0.32f, 0.16f, 0.42f}, dark);
        }
    // The head: raised for a howl, lowered for a prowl.
    eng::Node& head = f.add_child("head_joint");
    head.set_local_position({0, howl ? 2.35f : 1.9f, -1.35f});
    head.set_local_euler({howl ? 50.0f : -15.0f, 0, 0});
    part(head, "neck", Mesh::sphere, {0, -0.1f, 0.15f}, {0.75f, 0.9f, 0.9f}, fur);
    part(head, "skull", Mesh::sphere, {0, 0.15f, -0.35f}, {0.85f, 0.8f, 0.9f}, fur);
    part(head, "snout", Mesh::box, {0, 0.0f, -0.95f}, {0.36f, 0.32f, 0.8f}, chest);
    part(head, "nose", Mesh::sphere, {0, 0.06f, -1.36f}, Vec3(0.18f), rgb(20, 20, 20));
    if (howl) part(head, "jaw", Mesh::box, {0, -0.24f, -0.8f}, {0.3f, 0.1f, 0.6f}, chest * 0.9f, {20, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        // Pointed ears: squares turned on a corner, half sunk into the head.
        part(head, "ear", Mesh::box, {side * 0.26f, 0.55f, -0.2f}, {0.3f, 0.3f, 0.1f}, dark, {0, 0, 45});
        glowing(head, "eye", Mesh::sphere, {side * 0.22f, 0.28f, -0.72f}, Vec3(0.14f), rgb(255, 215, 50));
    }
    // A bushy tail: thick in its middle, hanging in a curve.
    const Vec3 tail[] = {{0, 1.8f, 1.7f}, {0, 1.5f, 2.2f}, {0, 1.05f, 2.5f}, {0, 0.7f, 2.55f}};
    const float thick[] = {0.35f, 0.55f, 0.6f, 0.4f};
    for (int i = 0; i < 4; ++i)
        part(f, "tail", Mesh::sphere, tail[i], Vec3(thick[i], thick[i], thick[i] * 1.4f), i == 3 ? chest : fur);
    return template_of(f);
}

// A cat in three-quarter view, its back arched high, its fur and tail puffed up, legs stiff.
eng::Node* cat(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, Vec4 fur, Vec4 marks,
               float turn) {
    eng::Node& f = scare_object(stage, {name, way, 2.0f, sound, {1.4f, 2.6f, 2.8f}});
    f.set_local_euler({0, turn, 0});
    // The arch: a curve of rounded pieces, high in the middle.
    const Vec3 spine[] = {{0, 1.05f, -0.75f}, {0, 1.5f, -0.35f}, {0, 1.7f, 0.1f}, {0, 1.5f, 0.55f}, {0, 1.1f, 0.85f}};
    for (const Vec3& at : spine) part(f, "body", Mesh::sphere, at, {0.85f, 0.8f, 0.8f}, fur);
    for (int i = 0; i < 3; ++i)
        part(f, "stripe", Mesh::box,
             {0, 1.98f - 0.1f * static_cast<float>(i % 2), -0.25f + 0.35f * static_cast<float>(i)},
             {0.7f, 0.12f, 0.14f}, marks, {static_cast<float>(i * 25 - 25), 0, 0});
    for (float side : {-1.0f, 1.0f})
        for (float z : {-0.7f, 0.8f}) {
            limb(f, "leg", {side * 0.25f, 1.0f, z}, {side * 0.3f, 0.05f, z + (z < 0 ? -0.15f : 0.15f)}, 0.2f, fur);
            part(f, "paw", Mesh::sphere, {side * 0.3f, 0.06f, z + (z < 0 ? -0.2f : 0.2f)}, {0.24f, 0.12f, 0.28f}, fur);
        }
    // The puffed tail rises from the back in a fat, fuzzy curve.
    const Vec3 tail[] = {{0, 1.35f, 1.05f}, {0, 1.75f, 1.25f}, {0, 2.15f, 1.3f}, {0, 2.5f, 1.2f}, {0, 2.75f, 1.0f}};
    for (int i = 0; i < 5; ++i) {
        const float puff = 0.42f + 0.08f * static_cast<float>(i % 2);
        part(f, "tail", Mesh::sphere, tail[i], Vec3(puff), i % 2 == 0 ? fur : marks);
    }
    eng::Node& head = f.add_child("head_joint");
    head.set_local_position({0, 1.1f, -1.15f});
    part(head, "skull", Mesh::sphere, {0, 0.1f, 0}, {0.8f, 0.72f, 0.72f}, fur);
    part(head, "muzzle", Mesh::sphere, {0, -0.05f, -0.32f}, {0.42f, 0.3f, 0.25f},
         marks * 0.5f + rgb(128, 128, 128) * 0.5f);
    part(head, "mouth", Mesh::sphere, {0, -0.12f, -0.4f}, {0.24f, 0.16f, 0.1f}, rgb(220, 90, 110));
    for (float side : {-1.0f, 1.0f}) {
        part(head, "ear", Mesh::box, {side * 0.24f, 0.42f, -0.02f}, {0.24f, 0.24f, 0.08f}, fur, {0, 0, 45});
        part(head, "fang", Mesh::box, {side * 0.07f, -0.12f, -0.44f}, {0.04f, 0.1f, 0.04f}, rgb(245, 245, 240));
        glowing(head, "eye", Mesh::sphere, {side * 0.17f, 0.15f, -0.33f}, {0.16f, 0.12f, 0.08f}, rgb(150, 240, 70));
        for (float dy : {-0.04f, 0.04f})
            part(head, "whisker", Mesh::box, {side * 0.42f, -0.05f + dy, -0.3f}, {0.5f, 0.02f, 0.02f},
                 rgb(240, 240, 240), {0, 0, side * (dy > 0 ? 10.0f : -6.0f)});
    }
    return template_of(f);
}

// A hose: a chain of short segments through the given points.
void hose(eng::Node& f, std::initializer_list<Vec3> points, Vec4 colour) {
    const Vec3* prev = nullptr;
    for (const Vec3& p : points) {
        if (prev) limb(f, "hose", *prev, p, 0.2f, colour);
        part(f, "hose_joint", Mesh::sphere, p, Vec3(0.22f), colour);
        prev = &p;
    }
}

eng::Node* canister_vacuum(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, Vec4 shell) {
    eng::Node& f = scare_object(stage, {name, way, 1.25f, sound, {1.6f, 1.6f, 3.2f}});
    f.set_local_euler({0, 20, 0});
    part(f, "canister", Mesh::sphere, {0, 0.6f, 0.6f}, {1.2f, 1.0f, 1.6f}, shell);
    part(f, "lid", Mesh::sphere, {0, 1.0f, 0.55f}, {0.85f, 0.3f, 1.1f}, rgb(40, 40, 45));
    part(f, "handle", Mesh::box, {0, 1.2f, 0.6f}, {0.15f, 0.12f, 0.7f}, rgb(30, 30, 30));
    for (float side : {-1.0f, 1.0f})
        part(f, "wheel", Mesh::cylinder, {side * 0.62f, 0.3f, 0.9f}, {0.55f, 0.1f, 0.55f}, rgb(30, 30, 30), {0, 0, 90});
    // The hose loops up from the front of the canister and down to the wand.
    hose(f, {{0, 0.7f, -0.15f}, {0.15f, 1.1f, -0.5f}, {0.2f, 1.25f, -0.95f}, {0.15f, 1.1f, -1.35f}}, rgb(80, 80, 88));
    limb(f, "wand", {0.15f, 1.1f, -1.35f}, {0.1f, 0.15f, -2.0f}, 0.13f, rgb(200, 200, 210));
    part(f, "nozzle", Mesh::box, {0.1f, 0.1f, -2.1f}, {0.95f, 0.16f, 0.35f}, rgb(30, 30, 30));
    glowing(f, "light", Mesh::sphere, {0.1f, 0.14f, -2.3f}, {0.5f, 0.12f, 0.08f}, rgb(255, 240, 150));
    glowing(f, "power", Mesh::sphere, {0, 0.95f, -0.05f}, Vec3(0.14f), rgb(255, 60, 40));
    return template_of(f);
}

eng::Node* upright_vacuum(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, Vec4 shell) {
    eng::Node& f = scare_object(stage, {name, way, 1.25f, sound, {1.4f, 3.6f, 1.6f}});
    f.set_local_euler({8, -15, 0});
    part(f, "base", Mesh::box, {0, 0.25f, -0.2f}, {1.3f, 0.5f, 1.2f}, rgb(50, 50, 55));
    part(f, "body", Mesh::box, {0, 1.35f, 0.2f}, {0.8f, 1.6f, 0.55f}, shell);
    part(f, "bin", Mesh::cylinder, {0, 1.45f, -0.12f}, {0.55f, 0.5f, 0.3f}, rgb(180, 200, 220, 200), {90, 0, 0});
    part(f, "handle", Mesh::cylinder, {0, 2.8f, 0.35f}, {0.12f, 1.3f, 0.12f}, rgb(190, 190, 200));
    part(f, "grip", Mesh::box, {0, 3.45f, 0.35f}, {0.55f, 0.12f, 0.12f}, rgb(30, 30, 30));
    // The hose runs from the base up the side to the handle.
    hose(f, {{0.5f, 0.4f, 0.3f}, {0.6f, 1.0f, 0.45f}, {0.55f, 1.8f, 0.5f}, {0.4f, 2.4f, 0.45f}}, rgb(70, 70, 78));
    glowing(f, "headlight", Mesh::sphere, {0, 0.3f, -0.82f}, {0.8f, 0.2f, 0.1f}, rgb(255, 240, 150));
    return template_of(f);
}

}  // namespace

std::vector<eng::Node*> make_zombies(eng::Node& stage, const std::string& sound) {
    return {zombie(stage, sound, "zombie_green", path(-0.8f, 0.5f, 1.0f), rgb(120, 170, 90), rgb(60, 90, 150),
                   rgb(70, 60, 50), 0.0f),
            zombie(stage, sound, "zombie_pale", path(0.8f, -0.4f, 0.5f), rgb(190, 195, 200), rgb(130, 80, 50),
                   rgb(40, 40, 60), 12.0f)};
}

std::vector<eng::Node*> make_wolves(eng::Node& stage, const std::string& sound) {
    return {wolf(stage, sound, "wolf_grey", path(-1.0f, 0.8f, 2.5f, 26.0f), rgb(130, 130, 140), rgb(205, 205, 210),
                 true, 40.0f),
            wolf(stage, sound, "wolf_black", path(1.0f, -0.6f, 2.0f, 26.0f), rgb(45, 45, 52), rgb(85, 85, 95), false,
                 -45.0f)};
}

std::vector<eng::Node*> make_cats(eng::Node& stage, const std::string& sound) {
    return {
        cat(stage, sound, "cat_black", path(0.0f, 0.0f, 0.0f, 22.0f), rgb(34, 34, 40), rgb(60, 60, 68), 60.0f),
        cat(stage, sound, "cat_orange", path(-0.6f, 0.6f, 0.5f, 22.0f), rgb(235, 140, 50), rgb(180, 90, 30), -60.0f)};
}

std::vector<eng::Node*> make_vacuums(eng::Node& stage, const std::string& sound) {
    return {canister_vacuum(stage, sound, "vacuum_red", path(0.5f, -0.3f, 1.0f), rgb(210, 40, 40)),
            upright_vacuum(stage, sound, "vacuum_blue", path(-0.5f, 0.4f, 1.0f), rgb(40, 90, 210))};
}

}  // namespace content
