#include "content/scare/scare_sets.h"

#include <cmath>

#include "content/chase/creature_motion.h"
#include "content/chase/creature_shadow.h"
#include "content/common/build.h"
#include "content/scare/figure_parts.h"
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

// Bodies face -z, towards the viewer; their feet are at the figure's origin.

struct ZombieDress {
    Vec4 skin, top, bottom, accent, hair;
    bool suit;  // a jacket, shirt and tie, else a torn work shirt
};

// The legs of a zombie, each dragged in turn: stiff hinges at the hip, one knee bent.
void zombie_legs(eng::Node& f, const ZombieDress& d, std::vector<CreatureMotion::Swing>& swings) {
    for (float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "hip_l" : "hip_r";
        eng::Node& hip = hinge(f, name, {side * 0.32f, 1.7f, 0.0f});
        const float knee_z = side < 0 ? -0.12f : 0.05f;
        round_limb(hip, "thigh", {0, 0, 0}, {side * 0.02f, -0.82f, knee_z}, 0.46f, d.bottom);
        // The left trouser leg is torn off at the knee: a bare, thinner shin.
        const bool bare = side < 0 && !d.suit;
        round_limb(hip, "shin", {side * 0.02f, -0.82f, knee_z}, {side * 0.04f, -1.55f, 0.02f}, bare ? 0.3f : 0.42f,
                   bare ? d.skin : d.bottom);
        part(hip, "shoe", Mesh::sphere, {side * 0.04f, -1.6f, -0.18f}, {0.44f, 0.26f, 0.8f}, rgb(44, 36, 32));
        swings.push_back({name, {1, 0, 0}, side < 0 ? 16.0f : 9.0f, side < 0 ? 0.0f : 0.5f});
    }
}

void zombie_head(eng::Node& f, const ZombieDress& d, float tilt) {
    part(f, "neck", Mesh::cylinder, {0.02f, 3.12f, 0}, {0.36f, 0.4f, 0.36f}, d.skin);
    eng::Node& head = hinge(f, "head", {0.05f, 3.58f, -0.05f});
    head.set_local_euler({0, 0, tilt});
    part(head, "skull", Mesh::sphere, {0, 0, 0}, {0.86f, 0.98f, 0.86f}, d.skin);
    part(head, "brow", Mesh::box, {0, 0.12f, -0.38f}, {0.7f, 0.12f, 0.14f}, shade(d.skin, 0.82f), {0, 0, -4});
    for (float side : {-1.0f, 1.0f}) {
        part(head, "ear", Mesh::sphere, {side * 0.43f, 0, 0.02f}, {0.14f, 0.26f, 0.2f}, shade(d.skin, 0.9f));
        glowing_eye(head, {side * 0.19f, 0.0f, -0.4f}, 0.17f, rgb(255, 236, 120));
    }
    // A hanging jaw: a dark open mouth with a few teeth, and stitches over one cheek.
    part(head, "mouth", Mesh::sphere, {0.02f, -0.3f, -0.37f}, {0.34f, 0.2f, 0.1f}, rgb(40, 14, 18));
    for (float x : {-0.08f, 0.04f, 0.12f})
        part(head, "tooth", Mesh::box, {x, -0.22f, -0.42f}, {0.06f, 0.07f, 0.03f}, rgb(236, 230, 200));
    part(head, "scar", Mesh::box, {0.28f, -0.12f, -0.33f}, {0.04f, 0.3f, 0.03f}, rgb(60, 40, 40), {0, 30, 15});
    for (int i = 0; i < 3; ++i)
        part(head, "stitch", Mesh::box, {0.28f, -0.22f + 0.1f * static_cast<float>(i), -0.34f}, {0.14f, 0.03f, 0.03f},
             rgb(60, 40, 40), {0, 30, 15});
    // Straggly hair.
    for (int i = 0; i < 6; ++i) {
        const float x = -0.32f + 0.13f * static_cast<float>(i);
        part(head, "hair", Mesh::box, {x, 0.44f - 0.03f * static_cast<float>(i % 2), 0.05f},
             {0.1f, 0.32f + 0.08f * static_cast<float>(i % 3), 0.1f}, d.hair, {0, 0, static_cast<float>(i * 12 - 30)});
    }
}

// An arm from the shoulder, on a hinge the walk swings a little; `hand` relative to the shoulder.
void zombie_arm(eng::Node& f, const ZombieDress& d, float side, Vec3 elbow, Vec3 hand,
                std::vector<CreatureMotion::Swing>& swings) {
    const std::string name = side < 0 ? "shoulder_l" : "shoulder_r";
    eng::Node& sh = hinge(f, name, {side * 0.78f, 2.9f, -0.05f});
    part(sh, "shoulder_pad", Mesh::sphere, {0, 0, 0}, Vec3(0.52f), d.top);
    round_limb(sh, "sleeve", {0, 0, 0}, elbow, 0.4f, d.top);
    round_limb(sh, "forearm", elbow, hand, 0.27f, d.skin);
    part(sh, "hand", Mesh::sphere, hand, {0.3f, 0.22f, 0.34f}, d.skin);
    const Vec3 dir = glm::normalize(hand - elbow);
    for (int i = 0; i < 3; ++i) {
        const Vec3 root = hand + Vec3(0.08f * static_cast<float>(i - 1), 0, 0);
        round_limb(sh, "finger", root, root + dir * 0.28f + Vec3(0, -0.06f, 0), 0.07f, d.skin);
    }
    swings.push_back({name, {1, 0, 0}, 6.0f, side < 0 ? 0.5f : 0.0f});
}

// A zombie lurching forward with its arms out, in torn clothes, glowing eyes in a scarred face.
// One in a ragged work shirt with both arms reaching; one in a ruined suit, an arm raised high.
eng::Node* zombie(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, const ZombieDress& d,
                  float hunch) {
    eng::Node& f = scare_object(stage, {name, way, 1.0f, sound, {1.9f, 4.0f, 2.2f}});
    f.set_local_euler({hunch, 0, hunch * 0.3f});
    add_shadow(f, 2.0f, 1.8f, kFloorY);
    std::vector<CreatureMotion::Swing> swings;
    zombie_legs(f, d, swings);
    part(f, "pelvis", Mesh::sphere, {0, 1.8f, 0}, {1.05f, 0.55f, 0.65f}, d.bottom);
    part(f, "belt", Mesh::box, {0, 1.95f, 0}, {1.08f, 0.14f, 0.68f}, rgb(40, 30, 26));
    part(f, "torso", Mesh::sphere, {0, 2.5f, 0}, {1.4f, 1.5f, 0.82f}, d.top);
    if (d.suit) {
        // An open jacket over a white shirt, a loose tie and a torn lapel.
        part(f, "shirt", Mesh::box, {0, 2.55f, -0.36f}, {0.42f, 1.0f, 0.1f}, rgb(226, 224, 214));
        part(f, "tie", Mesh::box, {0.04f, 2.5f, -0.42f}, {0.14f, 0.8f, 0.05f}, d.accent, {0, 0, 8});
        part(f, "lapel", Mesh::box, {-0.3f, 2.8f, -0.38f}, {0.16f, 0.6f, 0.06f}, shade(d.top, 0.8f), {0, 0, -20});
        part(f, "lapel", Mesh::box, {0.28f, 2.72f, -0.38f}, {0.16f, 0.5f, 0.06f}, shade(d.top, 0.8f), {0, 0, 35});
    } else {
        // A torn work shirt: the hem in strips, a rip showing the ribs, a patch.
        for (int i = 0; i < 5; ++i)
            part(f, "rag", Mesh::box,
                 {-0.5f + 0.25f * static_cast<float>(i), 1.75f - 0.06f * static_cast<float>(i % 3), -0.2f},
                 {0.22f, 0.3f + 0.12f * static_cast<float>((i * 2) % 3), 0.5f}, shade(d.top, 0.85f),
                 {0, 0, static_cast<float>(i * 7 - 14)});
        part(f, "rip", Mesh::sphere, {-0.28f, 2.35f, -0.36f}, {0.5f, 0.42f, 0.1f}, shade(d.skin, 0.8f), {0, 0, -20});
        for (int i = 0; i < 3; ++i)
            part(f, "rib", Mesh::box, {-0.28f, 2.22f + 0.12f * static_cast<float>(i), -0.41f}, {0.36f, 0.04f, 0.03f},
                 shade(d.skin, 0.55f), {0, 0, -20});
        part(f, "patch", Mesh::box, {0.32f, 2.75f, -0.38f}, {0.34f, 0.34f, 0.04f}, d.accent, {0, 0, 15});
    }
    zombie_head(f, d, d.suit ? -16.0f : 12.0f);
    if (d.suit) {
        zombie_arm(f, d, -1.0f, {-0.2f, 0.75f, -0.3f}, {0.05f, 1.45f, -0.55f}, swings);
        zombie_arm(f, d, 1.0f, {0.12f, -0.7f, -0.3f}, {0.05f, -1.2f, -0.7f}, swings);
    } else {
        zombie_arm(f, d, -1.0f, {0.05f, -0.05f, -0.8f}, {0.12f, -0.1f, -1.6f}, swings);
        zombie_arm(f, d, 1.0f, {-0.05f, -0.05f, -0.8f}, {-0.14f, -0.2f, -1.6f}, swings);
    }
    walk(f, 1.6f, std::move(swings));
    return template_of(f);
}

struct WolfCoat {
    Vec4 fur, chest;
    bool howl;  // head raised to the sky; else prowling, head low and teeth bared
};

// A wolf in three-quarter view: a deep chest and ruff, a lean waist, long legs in two joints, a
// long tapering snout, pointed ears and a bushy tail; its legs step in diagonal pairs.
eng::Node* wolf(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, const WolfCoat& c, float turn) {
    eng::Node& f = scare_object(stage, {name, way, 1.5f, sound, {1.6f, 3.0f, 5.2f}});
    f.set_local_euler({0, turn, 0});
    add_shadow(f, 1.8f, 4.6f, kFloorY);
    const Vec4 dark = shade(c.fur, 0.72f);
    part(f, "chest", Mesh::sphere, {0, 1.75f, -0.8f}, {1.25f, 1.35f, 1.5f}, c.fur);
    part(f, "bib", Mesh::sphere, {0, 1.5f, -1.28f}, {0.85f, 1.0f, 0.7f}, c.chest);
    part(f, "belly", Mesh::sphere, {0, 1.65f, 0.35f}, {1.0f, 0.9f, 1.9f}, c.fur);
    part(f, "hips", Mesh::sphere, {0, 1.75f, 1.25f}, {1.05f, 1.0f, 1.2f}, c.fur);
    part(f, "back", Mesh::sphere, {0, 2.15f, 0.2f}, {0.7f, 0.35f, 2.6f}, dark);
    std::vector<CreatureMotion::Swing> swings;
    for (float side : {-1.0f, 1.0f})
        for (float z : {-0.85f, 1.3f}) {
            const bool front = z < 0;
            const std::string leg = std::string("leg_") + (front ? "f" : "b") + (side < 0 ? "l" : "r");
            eng::Node& hip = hinge(f, leg, {side * 0.36f, 1.5f, z});
            // Hind legs bend back at the hock, forelegs stand straight.
            const Vec3 knee = front ? Vec3(side * 0.02f, -0.7f, -0.05f) : Vec3(side * 0.02f, -0.6f, 0.3f);
            round_limb(hip, "upper", {0, 0, 0}, knee, front ? 0.34f : 0.42f, c.fur, 0.26f);
            round_limb(hip, "lower", knee, {side * 0.03f, -1.36f, front ? -0.02f : 0.1f}, 0.24f, c.fur);
            part(hip, "paw", Mesh::sphere, {side * 0.03f, -1.4f, front ? -0.15f : -0.02f}, {0.32f, 0.18f, 0.45f}, dark);
            swings.push_back({leg, {1, 0, 0}, c.howl ? 10.0f : 22.0f, (side * z < 0) ? 0.0f : 0.5f});
        }
    // The head: raised for a howl, lowered for a prowl.
    eng::Node& head = hinge(f, "head_joint", {0, c.howl ? 2.5f : 2.0f, -1.45f});
    head.set_local_euler({c.howl ? 48.0f : -14.0f, 0, 0});
    part(head, "ruff", Mesh::sphere, {0, -0.15f, 0.25f}, {1.0f, 1.05f, 0.8f}, mix(c.fur, c.chest, 0.9f));
    part(head, "skull", Mesh::sphere, {0, 0.15f, -0.3f}, {0.85f, 0.78f, 0.9f}, c.fur);
    for (float side : {-1.0f, 1.0f})
        part(head, "cheek", Mesh::sphere, {side * 0.3f, -0.05f, -0.35f}, {0.4f, 0.45f, 0.5f}, c.chest);
    part(head, "snout", Mesh::box, {0, 0.02f, -0.9f}, {0.4f, 0.34f, 0.7f}, c.fur, {6, 0, 0});
    part(head, "muzzle", Mesh::box, {0, -0.04f, -1.12f}, {0.3f, 0.26f, 0.5f}, c.chest);
    part(head, "nose", Mesh::sphere, {0, 0.1f, -1.38f}, {0.2f, 0.16f, 0.16f}, rgb(20, 20, 22));
    if (c.howl) {
        part(head, "jaw", Mesh::box, {0, -0.3f, -0.88f}, {0.28f, 0.1f, 0.62f}, shade(c.chest, 0.9f), {22, 0, 0});
        part(head, "throat", Mesh::box, {0, -0.2f, -0.9f}, {0.22f, 0.12f, 0.5f}, rgb(90, 30, 40), {12, 0, 0});
    } else {
        // Bared teeth under a wrinkled lip.
        part(head, "gums", Mesh::box, {0, -0.2f, -1.1f}, {0.32f, 0.1f, 0.44f}, rgb(150, 50, 60));
        for (float side : {-1.0f, 1.0f})
            part(head, "fang", Mesh::box, {side * 0.11f, -0.27f, -1.28f}, {0.05f, 0.14f, 0.05f}, rgb(245, 242, 225));
    }
    for (float side : {-1.0f, 1.0f}) {
        // Pointed ears: squares turned on a corner, half sunk into the head, pinker inside.
        part(head, "ear", Mesh::box, {side * 0.27f, 0.58f, -0.16f}, {0.34f, 0.34f, 0.1f}, dark, {0, 0, 45});
        part(head, "ear_inside", Mesh::box, {side * 0.27f, 0.56f, -0.22f}, {0.18f, 0.18f, 0.04f}, rgb(120, 90, 90),
             {0, 0, 45});
        glowing_eye(head, {side * 0.22f, 0.28f, -0.72f}, 0.14f, rgb(255, 212, 60));
    }
    // A bushy tail: thick in its middle, hanging in a curve, and swishing as the wolf walks.
    eng::Node& tail = hinge(f, "tail", {0, 2.05f, 1.75f});
    const Vec3 bits[] = {{0, -0.15f, 0.25f}, {0, -0.5f, 0.55f}, {0, -0.95f, 0.75f}, {0, -1.35f, 0.8f}};
    const float thick[] = {0.38f, 0.55f, 0.62f, 0.42f};
    for (int i = 0; i < 4; ++i)
        part(tail, "tail", Mesh::sphere, bits[i], Vec3(thick[i], thick[i], thick[i] * 1.4f), i == 3 ? c.chest : c.fur);
    swings.push_back({"tail", {0, 1, 0}, 12.0f, 0.25f});
    walk(f, 2.4f, std::move(swings));
    return template_of(f);
}

struct CatCoat {
    Vec4 fur, marks, muzzle;
};

// A cat in three-quarter view, its back arched high, fur raised along the spine, its tail a
// puffed brush, legs stiff; it hisses with its fangs out and its slit eyes glowing.
eng::Node* cat(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, const CatCoat& c, float turn) {
    eng::Node& f = scare_object(stage, {name, way, 2.0f, sound, {1.4f, 2.6f, 2.8f}});
    f.set_local_euler({0, turn, 0});
    add_shadow(f, 1.6f, 2.8f, kFloorY);
    // The arch: a curve of rounded pieces, high in the middle.
    const Vec3 spine[] = {{0, 1.1f, -0.7f}, {0, 1.5f, -0.35f}, {0, 1.72f, 0.1f}, {0, 1.52f, 0.55f}, {0, 1.12f, 0.85f}};
    for (const Vec3& at : spine) part(f, "body", Mesh::sphere, at, {0.86f, 0.8f, 0.82f}, c.fur);
    part(f, "chest", Mesh::sphere, {0, 0.95f, -0.85f}, {0.7f, 0.75f, 0.6f}, c.muzzle);
    // Raised hackles: tufts standing up along the arch.
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        const float z = -0.6f + 1.35f * t, y = 1.62f + 0.5f * std::sin(3.1416f * t);
        for (float side : {-0.12f, 0.12f})
            part(f, "hackle", Mesh::box, {side, y + 0.1f, z}, {0.16f, 0.16f, 0.06f}, i % 3 ? c.fur : c.marks,
                 {static_cast<float>(i * 9 - 36), 0, 45});
    }
    for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f})
            // Mostly inside the body, so only a band shows on its flank.
            part(f, "stripe", Mesh::sphere, {side * 0.3f, 1.5f - 0.06f * static_cast<float>(i % 2), -0.25f + 0.38f * i},
                 {0.3f, 0.55f, 0.14f}, c.marks, {static_cast<float>(i * 20 - 20), 0, side * 15.0f});
    std::vector<CreatureMotion::Swing> swings;
    for (float side : {-1.0f, 1.0f})
        for (float z : {-0.7f, 0.8f}) {
            const std::string leg = std::string("leg_") + (z < 0 ? "f" : "b") + (side < 0 ? "l" : "r");
            eng::Node& hip = hinge(f, leg, {side * 0.26f, 1.0f, z});
            const float splay = z < 0 ? -0.15f : 0.15f;
            round_limb(hip, "leg", {0, 0, 0}, {side * 0.05f, -0.92f, splay}, 0.22f, c.fur);
            part(hip, "paw", Mesh::sphere, {side * 0.05f, -0.95f, splay - 0.06f}, {0.26f, 0.14f, 0.3f}, c.muzzle);
            swings.push_back({leg, {1, 0, 0}, 14.0f, (side * z < 0) ? 0.0f : 0.5f});
        }
    // The puffed tail rises from the back in a fat, fuzzy curve, twitching.
    eng::Node& tail = hinge(f, "tail", {0, 1.35f, 1.0f});
    const Vec3 bits[] = {{0, 0, 0.05f}, {0, 0.4f, 0.25f}, {0, 0.8f, 0.3f}, {0, 1.15f, 0.2f}, {0, 1.4f, 0.0f}};
    for (int i = 0; i < 5; ++i) {
        const float puff = 0.44f + 0.1f * static_cast<float>(i % 2);
        part(tail, "tail", Mesh::sphere, bits[i], Vec3(puff), i % 2 == 0 ? c.fur : c.marks);
    }
    swings.push_back({"tail", {0, 0, 1}, 10.0f, 0.0f});
    eng::Node& head = hinge(f, "head_joint", {0, 1.15f, -1.15f});
    part(head, "skull", Mesh::sphere, {0, 0.1f, 0}, {0.82f, 0.72f, 0.74f}, c.fur);
    for (float side : {-1.0f, 1.0f})
        part(head, "cheek", Mesh::sphere, {side * 0.24f, -0.04f, -0.12f}, {0.42f, 0.38f, 0.4f}, c.fur);
    part(head, "muzzle", Mesh::sphere, {0, -0.06f, -0.32f}, {0.44f, 0.3f, 0.26f}, c.muzzle);
    part(head, "nose", Mesh::sphere, {0, 0.04f, -0.45f}, {0.1f, 0.07f, 0.06f}, rgb(200, 110, 120));
    part(head, "mouth", Mesh::sphere, {0, -0.14f, -0.42f}, {0.26f, 0.18f, 0.1f}, rgb(120, 30, 50));
    part(head, "tongue", Mesh::sphere, {0, -0.18f, -0.44f}, {0.14f, 0.06f, 0.06f}, rgb(230, 110, 130));
    for (float side : {-1.0f, 1.0f}) {
        part(head, "ear", Mesh::box, {side * 0.25f, 0.42f, -0.02f}, {0.26f, 0.26f, 0.08f}, c.fur, {0, 0, 45});
        part(head, "ear_inside", Mesh::box, {side * 0.25f, 0.4f, -0.07f}, {0.14f, 0.14f, 0.03f}, rgb(220, 140, 150),
             {0, 0, 45});
        part(head, "fang", Mesh::box, {side * 0.07f, -0.13f, -0.47f}, {0.04f, 0.11f, 0.04f}, rgb(248, 248, 240));
        glowing_eye(head, {side * 0.17f, 0.15f, -0.33f}, 0.16f, rgb(220, 236, 80), true);
        for (float dy : {-0.05f, 0.0f, 0.05f})
            part(head, "whisker", Mesh::box, {side * 0.45f, -0.06f + dy, -0.32f}, {0.55f, 0.02f, 0.02f},
                 rgb(240, 240, 240), {0, 0, side * dy * 160.0f});
    }
    walk(f, 1.4f, std::move(swings));
    return template_of(f);
}

// A ribbed hose: a chain of short segments through the given points, darker bands at the joints.
void hose(eng::Node& f, std::initializer_list<Vec3> points, Vec4 colour) {
    const Vec3* prev = nullptr;
    for (const Vec3& p : points) {
        if (prev) {
            limb(f, "hose", *prev, p, 0.2f, colour);
            for (float t : {0.33f, 0.66f})
                part(f, "hose_rib", Mesh::sphere, *prev + (p - *prev) * t, Vec3(0.24f), shade(colour, 0.75f));
        }
        part(f, "hose_joint", Mesh::sphere, p, Vec3(0.24f), shade(colour, 0.75f));
        prev = &p;
    }
}

// A floor head with a bristle strip and a bright headlight across its front.
void floor_head(eng::Node& f, Vec3 at, float width, Vec4 colour) {
    part(f, "nozzle", Mesh::box, at, {width, 0.18f, 0.4f}, colour);
    part(f, "nozzle_top", Mesh::sphere, at + Vec3(0, 0.08f, 0.02f), {width * 0.95f, 0.14f, 0.36f}, shade(colour, 1.2f));
    part(f, "bristles", Mesh::box, at + Vec3(0, -0.08f, -0.16f), {width * 0.96f, 0.06f, 0.08f}, rgb(220, 200, 90));
    glowing(f, "light", Mesh::sphere, at + Vec3(0, 0.02f, -0.21f), {width * 0.55f, 0.1f, 0.05f}, rgb(255, 244, 170));
}

eng::Node* canister_vacuum(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, Vec4 shell) {
    eng::Node& f = scare_object(stage, {name, way, 1.25f, sound, {1.6f, 1.6f, 3.2f}});
    f.set_local_euler({0, 20, 0});
    add_shadow(f, 1.6f, 3.6f, kFloorY);
    part(f, "canister", Mesh::sphere, {0, 0.62f, 0.6f}, {1.25f, 1.0f, 1.65f}, shell);
    part(f, "bumper", Mesh::cylinder, {0, 0.35f, 0.6f}, {1.3f, 0.12f, 1.7f}, rgb(36, 36, 40));
    part(f, "lid", Mesh::sphere, {0, 1.02f, 0.6f}, {0.85f, 0.3f, 1.1f}, rgb(214, 214, 222));
    part(f, "handle", Mesh::box, {0, 1.25f, 0.6f}, {0.15f, 0.12f, 0.7f}, rgb(30, 30, 30));
    for (float side : {-1.0f, 1.0f}) {
        part(f, "wheel", Mesh::cylinder, {side * 0.64f, 0.3f, 0.95f}, {0.58f, 0.12f, 0.58f}, rgb(30, 30, 30),
             {0, 0, 90});
        part(f, "hub", Mesh::cylinder, {side * 0.71f, 0.3f, 0.95f}, {0.24f, 0.04f, 0.24f}, rgb(200, 200, 210),
             {0, 0, 90});
        // Two lights on its front, like eyes watching the cat.
        glowing(f, "power", Mesh::sphere, {side * 0.25f, 0.8f, -0.2f}, {0.18f, 0.12f, 0.06f}, rgb(255, 224, 90));
    }
    // The hose loops up from the front of the canister and down to the wand.
    hose(f, {{0, 0.7f, -0.15f}, {0.15f, 1.1f, -0.5f}, {0.2f, 1.25f, -0.95f}, {0.15f, 1.1f, -1.35f}}, rgb(86, 86, 96));
    round_limb(f, "wand", {0.15f, 1.1f, -1.35f}, {0.1f, 0.22f, -2.0f}, 0.13f, rgb(205, 205, 215));
    part(f, "grip", Mesh::box, {0.15f, 1.15f, -1.42f}, {0.2f, 0.22f, 0.35f}, rgb(30, 30, 30), {-30, 0, 0});
    floor_head(f, {0.1f, 0.1f, -2.12f}, 1.0f, rgb(40, 40, 44));
    // The power cord trails behind it over the floor.
    limb(f, "cord", {0, 0.3f, 1.5f}, {0.3f, 0.03f, 2.2f}, 0.06f, rgb(30, 30, 30));
    limb(f, "cord", {0.3f, 0.03f, 2.2f}, {-0.2f, 0.03f, 3.0f}, 0.06f, rgb(30, 30, 30));
    return template_of(f);
}

eng::Node* upright_vacuum(eng::Node& stage, const Sound& sound, const char* name, ScarePath way, Vec4 shell) {
    eng::Node& f = scare_object(stage, {name, way, 1.25f, sound, {1.4f, 3.6f, 1.6f}});
    f.set_local_euler({8, -15, 0});
    add_shadow(f, 1.6f, 1.6f, kFloorY);
    part(f, "base", Mesh::box, {0, 0.25f, -0.2f}, {1.3f, 0.45f, 1.2f}, rgb(50, 50, 55));
    part(f, "hood", Mesh::sphere, {0, 0.45f, -0.25f}, {1.25f, 0.35f, 1.1f}, shell);
    for (float side : {-1.0f, 1.0f})
        part(f, "wheel", Mesh::cylinder, {side * 0.68f, 0.22f, 0.25f}, {0.42f, 0.1f, 0.42f}, rgb(30, 30, 30),
             {0, 0, 90});
    part(f, "body", Mesh::box, {0, 1.4f, 0.2f}, {0.8f, 1.6f, 0.55f}, shell);
    part(f, "body_top", Mesh::sphere, {0, 2.2f, 0.2f}, {0.8f, 0.36f, 0.55f}, shell);
    // A clear dust bin with the swirl of dust inside.
    part(f, "bin", Mesh::cylinder, {0, 1.45f, -0.12f}, {0.6f, 0.8f, 0.3f}, rgb(190, 215, 235, 190));
    part(f, "dust", Mesh::sphere, {0, 1.25f, -0.14f}, {0.44f, 0.3f, 0.2f}, rgb(120, 115, 110));
    part(f, "cord_hook", Mesh::box, {0, 2.3f, 0.52f}, {0.3f, 0.1f, 0.15f}, rgb(30, 30, 30));
    for (int i = 0; i < 4; ++i)
        part(f, "cord_coil", Mesh::box, {0, 1.2f + 0.22f * static_cast<float>(i), 0.52f}, {0.62f, 0.06f, 0.08f},
             rgb(40, 40, 40));
    round_limb(f, "handle", {0, 2.3f, 0.35f}, {0, 3.4f, 0.4f}, 0.13f, rgb(200, 200, 210));
    part(f, "grip", Mesh::box, {0, 3.45f, 0.4f}, {0.6f, 0.16f, 0.16f}, rgb(30, 30, 30));
    // The hose runs from the base up the side to the handle.
    hose(f, {{0.5f, 0.4f, 0.3f}, {0.6f, 1.0f, 0.45f}, {0.55f, 1.8f, 0.5f}, {0.4f, 2.4f, 0.45f}}, rgb(70, 70, 78));
    glowing(f, "headlight", Mesh::sphere, {0, 0.32f, -0.82f}, {0.8f, 0.2f, 0.1f}, rgb(255, 244, 170));
    part(f, "bristles", Mesh::box, {0, 0.05f, -0.75f}, {1.2f, 0.08f, 0.1f}, rgb(220, 200, 90));
    return template_of(f);
}

}  // namespace

std::vector<eng::Node*> make_zombies(eng::Node& stage, const std::string& sound) {
    // A green zombie in a mustard work shirt; a pale one in a dark suit: each apart from the
    // blue-green lawn in brightness and along blue and yellow, as a cat tells colours.
    const ZombieDress worker{rgb(150, 186, 112), rgb(214, 170, 64), rgb(70, 60, 88),
                             rgb(120, 60, 40),   rgb(58, 40, 30),   false};
    const ZombieDress suit{rgb(208, 210, 214), rgb(44, 46, 70),    rgb(36, 38, 56),
                           rgb(190, 40, 50),   rgb(236, 236, 230), true};
    return {zombie(stage, sound, "zombie_green", path(-0.8f, 0.5f, 1.0f), worker, 0.0f),
            zombie(stage, sound, "zombie_pale", path(0.8f, -0.4f, 0.5f), suit, 12.0f)};
}

std::vector<eng::Node*> make_wolves(eng::Node& stage, const std::string& sound) {
    return {wolf(stage, sound, "wolf_golden", path(-1.0f, 0.8f, 2.5f, 26.0f),
                 {rgb(228, 184, 104), rgb(250, 236, 200), true}, 40.0f),
            wolf(stage, sound, "wolf_black", path(1.0f, -0.6f, 2.0f, 26.0f), {rgb(42, 42, 52), rgb(84, 84, 98), false},
                 -45.0f)};
}

std::vector<eng::Node*> make_cats(eng::Node& stage, const std::string& sound) {
    // A black cat and a silver tabby: dark and light over the wooden floor.
    return {cat(stage, sound, "cat_black", path(0.0f, 0.0f, 0.0f, 22.0f),
                {rgb(34, 34, 40), rgb(62, 62, 72), rgb(70, 70, 80)}, 60.0f),
            cat(stage, sound, "cat_silver", path(-0.6f, 0.6f, 0.5f, 22.0f),
                {rgb(206, 208, 216), rgb(86, 88, 100), rgb(244, 244, 246)}, -60.0f)};
}

std::vector<eng::Node*> make_vacuums(eng::Node& stage, const std::string& sound) {
    return {canister_vacuum(stage, sound, "vacuum_red", path(0.5f, -0.3f, 1.0f), rgb(190, 32, 44)),
            upright_vacuum(stage, sound, "vacuum_blue", path(-0.5f, 0.4f, 1.0f), rgb(44, 96, 220))};
}

}  // namespace content
