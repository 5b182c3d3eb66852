#include "content/birds/bird_model.h"

#include "content/birds/bird_rig.h"
#include "content/birds/bird_voice.h"
#include "content/common/build.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/screen_pan.h"
#include "engine/physics/collider.h"
#include "game/birds/one_bird_manager.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Vec3;

// An empty joint that the rig turns, with one drawn piece hanging from it.
eng::Node& joint(eng::Node& parent, std::string name, Vec3 at) {
    // The joint keeps unit scale, so the sizes given to its pieces are not stretched; only the
    // pieces themselves are scaled.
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

    // A small blue songbird: a cobalt crown, back, wings and tail; white cheeks under a dark
    // eye stripe; a pale yellow breast. Blue and pale yellow on the green lawn stay apart to a
    // cat's eye as well as to ours.
    const eng::Vec4 blue = rgb(52, 108, 204);
    const eng::Vec4 deep = rgb(30, 58, 120);
    const eng::Vec4 cheek = rgb(246, 246, 240);
    const eng::Vec4 breast = rgb(250, 222, 110);
    const eng::Vec4 beak = rgb(58, 56, 60);
    const eng::Vec4 legs = rgb(96, 104, 128);

    eng::Node& body = joint(bird, "body", {0.0f, 0.45f, 0.0f});
    part(body, "torso", Mesh::sphere, {0, 0, 0}, {0.6f, 0.56f, 0.82f}, blue);
    part(body, "rump", Mesh::sphere, {0, 0.05f, -0.36f}, {0.42f, 0.36f, 0.56f}, shade(blue, 0.9f), {-10, 0, 0});
    part(body, "mantle", Mesh::sphere, {0, 0.2f, -0.04f}, {0.46f, 0.22f, 0.66f}, deep);
    part(body, "breast", Mesh::sphere, {0, -0.05f, 0.17f}, {0.5f, 0.46f, 0.56f}, breast);
    part(body, "belly", Mesh::sphere, {0, -0.17f, -0.04f}, {0.42f, 0.3f, 0.56f}, mix(cheek, breast, 0.6f));
    part(body, "breast_stripe", Mesh::box, {0, -0.08f, 0.43f}, {0.06f, 0.3f, 0.04f}, deep, {-20, 0, 0});

    eng::Node& head = joint(body, "head", {0.0f, 0.3f, 0.34f});
    part(head, "skull", Mesh::sphere, {0, 0.1f, 0}, {0.42f, 0.4f, 0.44f}, cheek);
    part(head, "crown", Mesh::sphere, {0, 0.2f, -0.02f}, {0.42f, 0.24f, 0.44f}, blue);
    part(head, "collar", Mesh::sphere, {0, -0.04f, -0.02f}, {0.44f, 0.14f, 0.42f}, deep);
    for (int side : {-1, 1}) {
        const float x = static_cast<float>(side);
        const char* s = side < 0 ? "_l" : "_r";
        part(head, std::string("eye_stripe") + s, Mesh::box, {x * 0.16f, 0.14f, 0.05f}, {0.1f, 0.05f, 0.3f}, deep,
             {0, x * 10.0f, 0});
        part(head, std::string("eye") + s, Mesh::sphere, {x * 0.17f, 0.15f, 0.12f}, Vec3(0.09f), rgb(14, 14, 18));
        // A glint, so the eye looks wet and alive.
        unlit(part(head, std::string("glint") + s, Mesh::sphere, {x * 0.2f, 0.18f, 0.15f}, Vec3(0.03f),
                   rgb(255, 255, 255)));
    }
    // The beak tapers to a point: a base, a narrower middle and a fine tip.
    part(head, "beak_upper", Mesh::box, {0, 0.1f, 0.23f}, {0.1f, 0.06f, 0.1f}, beak);
    part(head, "beak_mid", Mesh::box, {0, 0.095f, 0.29f}, {0.07f, 0.045f, 0.08f}, beak);
    part(head, "beak_tip", Mesh::box, {0, 0.088f, 0.34f}, {0.035f, 0.03f, 0.06f}, beak);
    eng::Node& jaw = joint(head, "jaw", {0.0f, 0.06f, 0.2f});
    part(jaw, "beak_lower", Mesh::box, {0, 0, 0.07f}, {0.08f, 0.035f, 0.14f}, shade(beak, 1.2f));

    // Each wing a fan of overlapping feathers: long dark flight feathers, each a shaft and a
    // tapering tip with a pale edge, and blue coverts with a white bar over their roots.
    eng::Node& wing_l = joint(body, "wing_l", {-0.3f, 0.1f, 0.02f});
    eng::Node& wing_r = joint(body, "wing_r", {0.3f, 0.1f, 0.02f});
    for (int side : {-1, 1}) {
        eng::Node& wing = side < 0 ? wing_l : wing_r;
        const float x = static_cast<float>(side);
        const std::string s = side < 0 ? "_l" : "_r";
        for (int i = 0; i < 6; ++i) {
            const float fi = static_cast<float>(i);
            eng::Node& feather = part(wing, "flight" + s + std::to_string(i), Mesh::sphere,
                                      {x * (0.08f + 0.055f * fi), -0.012f * fi, -0.16f - 0.04f * fi},
                                      {0.13f, 0.035f, 0.56f - 0.04f * fi}, shade(deep, 1.0f + 0.06f * fi),
                                      {0, x * (6.0f + 6.0f * fi), 0});
            part(feather, "edge", Mesh::sphere, {x * 0.25f, -0.2f, -0.05f}, {0.7f, 0.8f, 0.9f}, rgb(200, 214, 236));
            part(feather, "tip", Mesh::sphere, {0, 0, -0.42f}, {0.6f, 1.0f, 0.3f}, shade(deep, 0.7f));
        }
        part(wing, "coverts" + s, Mesh::sphere, {x * 0.14f, 0.035f, 0.04f}, {0.34f, 0.07f, 0.46f}, blue);
        part(wing, "bar" + s, Mesh::sphere, {x * 0.18f, 0.05f, -0.13f}, {0.3f, 0.05f, 0.1f}, cheek);
    }
    // A fan of tail feathers, blue with darker tips, spread a little and raised.
    eng::Node& tail = joint(body, "tail", {0.0f, 0.07f, -0.5f});
    for (int i = -2; i <= 2; ++i) {
        const float fi = static_cast<float>(i);
        eng::Node& feather =
            part(tail, "tail_feather" + std::to_string(i + 2), Mesh::sphere, {fi * 0.04f, 0.01f * std::abs(fi), -0.24f},
                 {0.11f, 0.035f, 0.56f}, shade(blue, 0.85f - 0.04f * std::abs(fi)), {-14, fi * 9.0f, 0});
        part(feather, "tip", Mesh::sphere, {0, 0.1f, -0.36f}, {0.9f, 1.1f, 0.3f}, shade(deep, 0.8f));
    }

    // Thin legs with three toes forward and one back.
    eng::Node& leg_l = joint(body, "leg_l", {-0.11f, -0.25f, 0.02f});
    eng::Node& leg_r = joint(body, "leg_r", {0.11f, -0.25f, 0.02f});
    for (int side : {-1, 1}) {
        eng::Node& leg = side < 0 ? leg_l : leg_r;
        const std::string s = side < 0 ? "_l" : "_r";
        part(leg, "shin" + s, Mesh::cylinder, {0, -0.05f, 0}, {0.04f, 0.14f, 0.04f}, legs);
        for (int toe = -1; toe <= 1; ++toe)
            part(leg, "toe" + s, Mesh::box, {0.035f * static_cast<float>(toe), -0.12f, 0.06f}, {0.025f, 0.02f, 0.12f},
                 legs, {0, 22.0f * static_cast<float>(toe), 0});
        part(leg, "hind_toe" + s, Mesh::box, {0, -0.12f, -0.04f}, {0.025f, 0.02f, 0.08f}, legs);
    }

    auto& rig = bird.add<BirdRig>();
    rig.body = &body;
    rig.head = &head;
    rig.beak_lower = &jaw;
    rig.wing_l = &wing_l;
    rig.wing_r = &wing_r;
    rig.tail = &tail;
    rig.leg_l = &leg_l;
    rig.leg_r = &leg_r;
    bird.add<eng::AudioSource>();
    bird.add<eng::ScreenPan>();
    bird.add<BirdVoice>();
    return bird;
}

}  // namespace content
