#include "content/birds/bird_model.h"

#include "content/birds/bird_rig.h"
#include "content/common/build.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "game/birds/one_bird_manager.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Vec3;

// An empty joint that the rig turns, with one drawn piece hanging from it.
eng::Node& joint(eng::Node& parent, std::string name, Vec3 at) {
    eng::Node& j = parent.add_child(std::move(name));
    j.set_local_position(at);
    return j;
}

}  // namespace

eng::Node& make_bird(eng::Node& parent, std::string name) {
    eng::Node& bird = parent.add_child(std::move(name));
    auto& anim = bird.add<eng::Animator>();
    anim.add_bool("flying", true);
    anim.add_integer("hop", 0);
    for (const char* idle : {"peck", "ruffle", "preen", "sing", "worried"}) anim.add_bool(idle);
    bird.add<one_bird_manager>();
    auto& col = bird.add<eng::Collider>();
    col.shape = eng::ColliderShape::sphere;
    col.center = {0.0f, 0.5f, 0.0f};
    col.radius = 0.6f;

    const eng::Vec4 feathers = rgb(150, 95, 60);
    const eng::Vec4 breast = rgb(225, 120, 70);
    const eng::Vec4 beak = rgb(240, 180, 40);
    const eng::Vec4 legs = rgb(200, 150, 90);

    eng::Node& body = joint(bird, "body", {0.0f, 0.45f, 0.0f});
    part(body, "torso", Mesh::sphere, {0, 0, 0}, {0.7f, 0.6f, 1.0f}, feathers);
    part(body, "breast", Mesh::sphere, {0, -0.06f, 0.16f}, {0.55f, 0.45f, 0.65f}, breast);

    eng::Node& head = joint(body, "head", {0.0f, 0.3f, 0.36f});
    part(head, "skull", Mesh::sphere, {0, 0.1f, 0}, {0.45f, 0.42f, 0.45f}, feathers);
    part(head, "eye_l", Mesh::sphere, {-0.17f, 0.16f, 0.12f}, Vec3(0.08f), rgb(15, 15, 20));
    part(head, "eye_r", Mesh::sphere, {0.17f, 0.16f, 0.12f}, Vec3(0.08f), rgb(15, 15, 20));
    part(head, "beak_upper", Mesh::box, {0, 0.1f, 0.3f}, {0.1f, 0.06f, 0.22f}, beak);
    eng::Node& jaw = joint(head, "jaw", {0.0f, 0.06f, 0.2f});
    part(jaw, "beak_lower", Mesh::box, {0, 0, 0.08f}, {0.08f, 0.04f, 0.18f}, beak);

    // Each wing a fan of overlapping feathers, long dark flight feathers at the back, light
    // coverts over their roots.
    const eng::Vec4 flight = rgb(95, 62, 42);
    const eng::Vec4 covert = rgb(175, 118, 75);
    eng::Node& wing_l = joint(body, "wing_l", {-0.32f, 0.08f, 0.0f});
    eng::Node& wing_r = joint(body, "wing_r", {0.32f, 0.08f, 0.0f});
    for (int side : {-1, 1}) {
        eng::Node& wing = side < 0 ? wing_l : wing_r;
        const char* s = side < 0 ? "_l" : "_r";
        for (int i = 0; i < 5; ++i) {
            const float fi = static_cast<float>(i);
            part(wing, std::string("flight") + s + std::to_string(i), Mesh::sphere,
                 {side * (0.12f + 0.07f * fi), -0.01f * fi, -0.18f - 0.05f * fi}, {0.16f, 0.04f, 0.62f - 0.05f * fi},
                 flight * (1.0f - 0.05f * fi), {0, side * (8.0f + 7.0f * fi), 0});
        }
        part(wing, std::string("coverts") + s, Mesh::sphere, {side * 0.16f, 0.03f, 0.02f}, {0.36f, 0.07f, 0.5f},
             covert);
        part(wing, std::string("bar") + s, Mesh::sphere, {side * 0.2f, 0.05f, -0.12f}, {0.3f, 0.05f, 0.12f},
             rgb(240, 235, 220));
    }
    // A fan of tail feathers, each with a darker tip.
    eng::Node& tail = joint(body, "tail", {0.0f, 0.05f, -0.45f});
    for (int i = -2; i <= 2; ++i) {
        const float fi = static_cast<float>(i);
        eng::Node& feather =
            part(tail, "tail_feather" + std::to_string(i + 2), Mesh::sphere, {fi * 0.05f, 0.01f * std::abs(fi), -0.25f},
                 {0.12f, 0.04f, 0.55f}, feathers * 0.8f, {-12, fi * 11.0f, 0});
        part(feather, "tip", Mesh::sphere, {0, 0.1f, -0.35f}, {0.9f, 1.1f, 0.3f}, rgb(60, 40, 30));
    }

    eng::Node& leg_l = joint(body, "leg_l", {-0.12f, -0.25f, 0.02f});
    part(leg_l, "shin_l", Mesh::cylinder, {0, -0.05f, 0}, {0.05f, 0.14f, 0.05f}, legs);
    eng::Node& leg_r = joint(body, "leg_r", {0.12f, -0.25f, 0.02f});
    part(leg_r, "shin_r", Mesh::cylinder, {0, -0.05f, 0}, {0.05f, 0.14f, 0.05f}, legs);

    auto& rig = bird.add<BirdRig>();
    rig.body = &body;
    rig.head = &head;
    rig.beak_lower = &jaw;
    rig.wing_l = &wing_l;
    rig.wing_r = &wing_r;
    rig.tail = &tail;
    rig.leg_l = &leg_l;
    rig.leg_r = &leg_r;
    return bird;
}

}  // namespace content
