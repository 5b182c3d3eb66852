/*
 * Builds each chase creature as a template node made of boxes and spheres. A builder calls
 * chase_object for the common components, then adds a shadow, a CreatureMotion and the body parts,
 * and pushes swings that name the joints to turn. The name is the only link between a swing and
 * its joint, so the two must change together. Crawlers keep everything on one node; flyers keep
 * their components on the top node and hang the body on its lifted "root" child. The play camera
 * looks straight down, so a detail shows only where it stands higher in y than the part it lies
 * on.
 */
#include "content/chase/creatures.h"

#include "content/chase/creature_motion.h"
#include "content/chase/creature_shadow.h"
#include "content/common/build.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/One_obj_movement.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Node;
using eng::Vec3;
using eng::Vec4;

// Flying bodies hang this high above the crawl plane before the height map lifts them.
constexpr float kFlyingRootY = 2.0f;

const Vec4 kBlack = rgb(20, 20, 24);
const Vec4 kWhite = rgb(250, 250, 250);

// The parts every chase object has: tag, planner, movement, sound, collider and body. Its body
// parts go under the returned node (the "root" child for flying creatures).
Node& chase_object(eng::World& world, const std::string& name, bool flying, Vec3 collider_size) {
    // The returned node differs by kind: a crawler gets its top node back, a flyer its lifted
    // child. Flying builders therefore reach the node with the components through root.parent().
    Node& n = world.make_template(name);
    n.set_tag("object");
    n.add<One_obj_manager>();
    n.add<One_obj_movement>().is_ignoreStoping_at_duplication = flying;
    n.add<eng::AudioSource>();
    auto& col = n.add<eng::Collider>();
    // A flying creature's collider is a column from the ground to above its highest flight, so
    // a touch from above finds it at any height.
    col.size = flying ? Vec3(collider_size.x, 12.0f, collider_size.z) : collider_size;
    // A crawler's box stands on its origin: the ladybug is 1.6 high, so the centre is 0.8 and the
    // box spans 0 to 1.6. A flyer's column spans 5 - 6 = -1 to 5 + 6 = 11, and collider_size.y
    // goes unused.
    col.center = flying ? Vec3(0.0f, 5.0f, 0.0f) : Vec3(0.0f, collider_size.y * 0.5f, 0.0f);
    n.add<eng::Rigidbody>();
    if (!flying) return n;
    Node& root = n.add_child("root");
    root.set_local_position({0.0f, kFlyingRootY, 0.0f});
    return root;
}

// A joint that a motion swings; the limb hangs off it.
Node& joint(Node& parent, const std::string& name, Vec3 at, float yaw = 0.0f) {
    // The position and yaw set here are the joint's resting pose, and limbs added under it are
    // placed in its turned space. The limb turns around this point, so the point belongs where the
    // limb meets the body.
    Node& j = parent.add_child(name);
    j.set_local_position(at);
    j.set_local_euler({0.0f, yaw, 0.0f});
    return j;
}

// Negative x is the left. The loops over -1 and 1 use the same number to mirror x and yaw, and
// this suffix keeps the two sides' names apart for the swings that look them up.
const char* side_name(int side) { return side < 0 ? "_l" : "_r"; }

// Six legs that step in two alternating tripods.
void insect_legs(Node& body, CreatureMotion& motion, float half_width, float length, float spacing, Vec4 colour) {
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::string("leg") + side_name(side) + std::to_string(i);
            // i runs from front to back: with a spacing of 0.9 the legs stand at z 0.9, 0 and
            // -0.9. The resting yaw is -28, 0 and 28 degrees on the right and the reverse on the
            // left, so the two sides mirror each other.
            Node& j = joint(body, name, {side * half_width, 0.25f, spacing * static_cast<float>(1 - i)},
                            static_cast<float>(side * (i - 1)) * 28.0f);
            part(j, "thigh", Mesh::box, {side * length * 0.5f, 0, 0}, {length, 0.14f, 0.16f}, colour);
            part(j, "foot", Mesh::box, {side * length, 0, -0.2f}, {0.14f, 0.12f, 0.5f}, colour, {0, side * 20.0f, 0});
            // The offsets come out as 0, 0.5, 0 on the left and 0.5, 0, 0.5 on the right; for the
            // right middle leg, (1 + 1) % 2 = 0. Both sides turn about the same upward axis.
            motion.swings.push_back({name, {0, 1, 0}, 24.0f, static_cast<float>((i + (side > 0 ? 1 : 0)) % 2) * 0.5f});
        }
}

// Note that z comes before y in the parameters. Centring the box at z + 0.4 of its length leaves a
// tenth of it behind z: the ladybug's runs from 2.2 to 3.2 before the yaw, so its root is sunk in
// the head.
void antennae(Node& body, float z, float y, float length, Vec4 colour) {
    for (int side : {-1, 1})
        part(body, std::string("antenna") + side_name(side), Mesh::box, {side * 0.35f, y, z + length * 0.4f},
             {0.08f, 0.08f, length}, colour, {0, side * 25.0f, 0});
}

Node* ladybug(eng::World& w, const std::string& name, Vec4 shell, Vec4 spots) {
    Node& b = chase_object(w, name, false, {3.0f, 1.6f, 4.0f});
    add_shadow(b, 3.6f, 4.6f, kGroundY);
    auto& motion = b.add<CreatureMotion>();
    // One leg cycle takes 2.2 units of travel. The resting rate is left at 0, so the legs stop
    // when the creature does.
    motion.stride = 2.2f;
    insect_legs(b, motion, 1.0f, 1.3f, 0.9f, kBlack);
    antennae(b, 2.3f, 0.7f, 1.0f, kBlack);
    part(b, "shell", Mesh::sphere, {0, 0.6f, 0}, {3.0f, 1.4f, 3.6f}, shell);
    part(b, "head", Mesh::sphere, {0, 0.5f, 1.9f}, {1.6f, 1.0f, 1.2f}, kBlack);
    for (int side : {-1, 1})
        part(b, std::string("eye") + side_name(side), Mesh::sphere, {side * 0.45f, 0.85f, 2.3f}, Vec3(0.4f), kWhite);
    // The shell's top is at 0.6 + 1.4 / 2 = 1.3 and the seam reaches 1.28 + 0.05 = 1.33, just
    // enough to show along the middle.
    part(b, "seam", Mesh::box, {0, 1.28f, -0.2f}, {0.14f, 0.1f, 3.2f}, kBlack);
    const Vec3 dots[] = {{-0.8f, 1.15f, 0.7f},  {0.8f, 1.15f, 0.7f},   {-0.95f, 1.08f, -0.6f},
                         {0.95f, 1.08f, -0.6f}, {-0.45f, 1.1f, -1.3f}, {0.45f, 1.1f, -1.3f}};
    // The spots can share one name because no swing looks for it; a part that turns needs a name
    // of its own.
    for (Vec3 d : dots) part(b, "spot", Mesh::sphere, d, {0.65f, 0.4f, 0.65f}, spots);
    return &b;
}

Node* mouse(eng::World& w, const std::string& name, Vec4 fur, Vec4 ears) {
    Node& b = chase_object(w, name, false, {2.4f, 1.8f, 4.4f});
    add_shadow(b, 2.8f, 4.4f, kGroundY);
    auto& motion = b.add<CreatureMotion>();
    motion.stride = 2.6f;
    for (int side : {-1, 1})
        for (int end : {-1, 1}) {
            const std::string leg = std::string("paw") + side_name(side) + (end > 0 ? "f" : "b");
            Node& j = joint(b, leg, {side * 0.8f, 0.25f, end * 0.9f});
            part(j, "paw", Mesh::sphere, {side * 0.45f, 0, 0.1f}, {0.55f, 0.3f, 0.7f}, ears);
            // The product pairs the paws by diagonal: right front (1 * 1) and left back (-1 * -1)
            // get offset 0, the other two 0.5.
            motion.swings.push_back({leg, {0, 1, 0}, 30.0f, (side * end > 0) ? 0.0f : 0.5f});
        }
    Node& tail = joint(b, "tail", {0, 0.5f, -1.5f});
    part(tail, "tail_base", Mesh::box, {0, 0, -0.8f}, {0.22f, 0.18f, 1.7f}, ears);
    // The tip hangs off the tail, so it carries the tail's turn as well as its own. Its joint at
    // -1.6 lies just inside the end of the base box, -0.8 - 0.85 = -1.65, which keeps the two
    // boxes overlapping at the bend.
    Node& tip = joint(tail, "tail_tip", {0, 0, -1.6f});
    part(tip, "tail_end", Mesh::box, {0, 0, -0.75f}, {0.16f, 0.14f, 1.5f}, ears);
    motion.swings.push_back({"tail", {0, 1, 0}, 28.0f, 0.0f});
    // A quarter cycle apart from the tail, so the two don't reach their largest turns together and
    // the tail curls rather than swinging like a rod.
    motion.swings.push_back({"tail_tip", {0, 1, 0}, 35.0f, 0.25f});
    part(b, "body", Mesh::sphere, {0, 0.8f, 0}, {2.2f, 1.6f, 3.4f}, fur);
    part(b, "head", Mesh::sphere, {0, 0.9f, 1.9f}, {1.5f, 1.2f, 1.8f}, fur);
    for (int side : {-1, 1}) {
        part(b, std::string("ear") + side_name(side), Mesh::sphere, {side * 0.75f, 1.45f, 1.55f}, {1.0f, 0.25f, 0.9f},
             fur);
        // The inner ear's top is at 1.55 + 0.1 = 1.65, above the ear's 1.575, so its colour shows
        // from overhead.
        part(b, std::string("ear_in") + side_name(side), Mesh::sphere, {side * 0.75f, 1.55f, 1.55f},
             {0.65f, 0.2f, 0.6f}, ears);
        part(b, std::string("eye") + side_name(side), Mesh::sphere, {side * 0.42f, 1.3f, 2.35f}, Vec3(0.32f), kBlack);
        part(b, std::string("whisker") + side_name(side), Mesh::box, {side * 0.55f, 1.0f, 2.65f}, {1.3f, 0.04f, 0.05f},
             kWhite, {0, side * 12.0f, 0});
    }
    part(b, "nose", Mesh::sphere, {0, 0.95f, 2.8f}, Vec3(0.35f), rgb(240, 120, 150));
    return &b;
}

Node* beetle(eng::World& w, const std::string& name, Vec4 shell, Vec4 legs) {
    Node& b = chase_object(w, name, false, {3.0f, 1.4f, 4.2f});
    add_shadow(b, 3.2f, 4.8f, kGroundY);
    auto& motion = b.add<CreatureMotion>();
    motion.stride = 2.0f;
    insect_legs(b, motion, 0.8f, 1.5f, 0.8f, legs);
    antennae(b, 2.3f, 0.6f, 1.4f, legs);
    part(b, "shell", Mesh::sphere, {0, 0.7f, -0.5f}, {2.5f, 1.2f, 3.0f}, shell);
    part(b, "seam", Mesh::box, {0, 1.28f, -0.6f}, {0.1f, 0.1f, 2.8f}, legs);
    // Halving and adding 0.5 moves each channel halfway to 1: 0.2 becomes 0.6, while an alpha of 1
    // stays 1.
    part(b, "shine", Mesh::sphere, {-0.55f, 1.2f, -0.2f}, {0.5f, 0.2f, 1.2f}, shell * 0.5f + Vec4(0.5f));
    part(b, "thorax", Mesh::sphere, {0, 0.65f, 1.15f}, {1.9f, 0.9f, 1.1f}, legs);
    part(b, "head", Mesh::sphere, {0, 0.5f, 1.85f}, {1.1f, 0.7f, 0.8f}, legs);
    for (int side : {-1, 1})
        part(b, std::string("jaw") + side_name(side), Mesh::box, {side * 0.3f, 0.5f, 2.35f}, {0.14f, 0.14f, 0.7f}, legs,
             {0, -side * 30.0f, 0});
    return &b;
}

// A part with a polished surface, which catches the sun's sheen.
Node& shiny(Node& parent, const std::string& name, Vec3 at, Vec3 size, Vec4 colour, float metal,
            Vec3 euler = Vec3(0.0f)) {
    Node& n = part(parent, name, Mesh::sphere, at, size, colour, euler);
    // Needs the MeshRenderer that part gives the node, as the pointer is used unchecked. The value
    // goes on the shared material, which copies of the template share too.
    n.get<eng::MeshRenderer>()->shared_material()->set_float("_Metallic", metal);
    return n;
}

// A fish seen from above: a tapered body in two halves that bend against each other as it
// swims, a wide forked tail fan, fins on both sides and a ridge of dorsal fin, eyes on the head.
Node* fish(eng::World& w, const std::string& name, Vec4 scales, Vec4 fins, Vec4 back) {
    Node& b = chase_object(w, name, false, {2.2f, 1.4f, 4.6f});
    add_shadow(b, 2.2f, 5.0f, kGroundY);
    auto& motion = b.add<CreatureMotion>();
    motion.stride = 3.0f;
    // Unlike the legged crawlers, a fish keeps swimming in place, at one cycle a second.
    motion.resting_rate = 1.0f;
    Node& front = joint(b, "front", {0, 0.7f, 0.2f});
    shiny(front, "body", {0, 0, 0.3f}, {1.7f, 1.2f, 2.6f}, scales, 0.45f);
    shiny(front, "back", {0, 0.5f, 0.25f}, {0.6f, 0.3f, 2.0f}, back, 0.3f);
    part(front, "dorsal", Mesh::sphere, {0, 0.62f, -0.2f}, {0.16f, 0.3f, 1.6f}, fins);
    for (int side : {-1, 1}) {
        part(front, std::string("gill") + side_name(side), Mesh::sphere, {side * 0.6f, 0.1f, 1.0f}, {0.12f, 0.7f, 0.5f},
             back);
        part(front, std::string("eye") + side_name(side), Mesh::sphere, {side * 0.55f, 0.3f, 1.25f}, Vec3(0.42f),
             kWhite);
        part(front, std::string("pupil") + side_name(side), Mesh::sphere, {side * 0.68f, 0.38f, 1.32f}, Vec3(0.24f),
             kBlack);
        const std::string fin = std::string("fin") + side_name(side);
        Node& j = joint(front, fin, {side * 0.75f, -0.05f, 0.5f}, side * 35.0f);
        part(j, "fin", Mesh::sphere, {side * 0.45f, 0, -0.25f}, {0.9f, 0.06f, 0.6f}, fins);
        // The fins share an axis and differ by half a cycle; the flyers' wings do the reverse,
        // with mirrored axes and one offset.
        motion.swings.push_back({fin, {0, 1, 0}, 25.0f, side > 0 ? 0.5f : 0.0f});
    }
    Node& tail = joint(b, "tail", {0, 0.7f, -0.9f});
    shiny(tail, "tail_body", {0, -0.02f, -0.25f}, {1.35f, 0.95f, 1.9f}, scales, 0.45f);
    part(tail, "tail_ridge", Mesh::sphere, {0, 0.42f, -0.3f}, {0.3f, 0.2f, 1.5f}, back);
    Node& fan = joint(tail, "tail_fan", {0, 0, -1.05f});
    part(fan, "fan_root", Mesh::sphere, {0, 0, -0.3f}, {0.8f, 0.1f, 0.8f}, fins);
    for (int side : {-1, 1})
        part(fan, std::string("fan") + side_name(side), Mesh::sphere, {side * 0.35f, 0, -0.75f}, {0.85f, 0.08f, 1.45f},
             fins, {0, -side * 17.0f, 0});
    // The body bends as a wave: the front turns against the tail, the fan follows last.
    motion.swings.push_back({"front", {0, 1, 0}, 7.0f, 0.5f});
    motion.swings.push_back({"tail", {0, 1, 0}, 22.0f, 0.0f});
    // The front and the tail are siblings, so their turns are independent, but the fan is the
    // tail's child and its 26 degrees come on top of the tail's 22.
    motion.swings.push_back({"tail_fan", {0, 1, 0}, 26.0f, 0.85f});
    return &b;
}

Node* butterfly(eng::World& w, const std::string& name, Vec4 wings, Vec4 hind, Vec4 body, Vec4 spots) {
    Node& root = chase_object(w, name, true, {4.4f, 1.0f, 3.6f});
    // The shadow goes on the top node and is given the root as the body whose height it follows.
    // On the crawl plane the root is 2.0 + 0.3 = 2.3 above the ground, so with a flight span of 10
    // the shadow is already 23% of the way to its smallest size.
    add_shadow(*root.parent(), 4.4f, 3.2f, kGroundY, &root);
    auto& motion = root.parent()->add<CreatureMotion>();
    motion.stride = 4.0f;
    motion.resting_rate = 2.0f;
    for (int side : {-1, 1}) {
        const std::string wing = std::string("wing") + side_name(side);
        // The hinge at 0.2 lies inside the body, whose half width is 0.225, so the wing stays
        // attached through its 55 degree swing.
        Node& j = joint(root, wing, {side * 0.2f, 0, 0});
        // A dark rim under each wing keeps its shape clear on any ground.
        part(j, "fore_rim", Mesh::sphere, {side * 1.3f, -0.02f, 0.5f}, {2.8f, 0.06f, 2.2f}, kBlack,
             {0, side * 20.0f, 0});
        part(j, "fore", Mesh::sphere, {side * 1.3f, 0, 0.5f}, {2.5f, 0.08f, 1.9f}, wings, {0, side * 20.0f, 0});
        part(j, "hind_rim", Mesh::sphere, {side * 0.9f, -0.02f, -0.8f}, {1.9f, 0.06f, 1.6f}, kBlack,
             {0, -side * 20.0f, 0});
        part(j, "hind", Mesh::sphere, {side * 0.9f, 0, -0.8f}, {1.65f, 0.08f, 1.35f}, hind, {0, -side * 20.0f, 0});
        part(j, "spot", Mesh::sphere, {side * 1.7f, 0.06f, 0.7f}, {0.6f, 0.06f, 0.6f}, spots);
        // The z axis changes sign with the side, so with equal offsets both wings rise and fall
        // together.
        motion.swings.push_back({wing, {0, 0, static_cast<float>(side)}, 55.0f, 0.0f});
    }
    part(root, "body", Mesh::sphere, {0, 0.05f, 0}, {0.45f, 0.45f, 2.4f}, body);
    part(root, "head", Mesh::sphere, {0, 0.05f, 1.25f}, Vec3(0.55f), body);
    antennae(root, 1.5f, 0.1f, 1.1f, body);
    // The template is the top node; returning root would hand over a body without its planner,
    // movement, collider or shadow.
    return root.parent();
}

// A fly from above: a round thorax and a short abdomen, two clear wings folded back in a V
// that buzz, big red eyes, six thin legs.
Node* fly(eng::World& w, const std::string& name, Vec4 body, Vec4 wings, float metal) {
    Node& root = chase_object(w, name, true, {3.0f, 1.0f, 3.0f});
    add_shadow(*root.parent(), 2.6f, 3.4f, kGroundY, &root);
    auto& motion = root.parent()->add<CreatureMotion>();
    motion.stride = 1.5f;
    // Nine beats a second at rest, which at 60 frames a second is under seven frames a beat.
    motion.resting_rate = 9.0f;
    for (int side : {-1, 1}) {
        const std::string leg = std::string("leg") + side_name(side);
        // These legs are plain parts without joints or swings, so they keep still relative to the
        // body, unlike those of insect_legs.
        for (int i = 0; i < 3; ++i)
            part(root, leg + std::to_string(i), Mesh::box, {side * 0.75f, -0.35f, 0.5f - 0.5f * static_cast<float>(i)},
                 {1.1f, 0.07f, 0.07f}, kBlack, {0, static_cast<float>(side * (i - 1)) * 30.0f, side * -15.0f});
    }
    shiny(root, "thorax", {0, 0, 0.1f}, {1.3f, 1.1f, 1.3f}, body, metal);
    shiny(root, "abdomen", {0, -0.05f, -0.95f}, {1.15f, 0.85f, 1.35f}, body * 0.85f, metal);
    // The bands reach 0.02 + 0.41 = 0.43, above the abdomen's top at 0.375, so they show as
    // stripes from overhead.
    for (int i = 0; i < 2; ++i)
        part(root, "band", Mesh::sphere, {0, 0.02f, -0.75f - 0.35f * static_cast<float>(i)}, {1.1f, 0.82f, 0.12f},
             body * 0.5f);
    part(root, "head", Mesh::sphere, {0, 0, 0.95f}, {1.0f, 0.8f, 0.7f}, body * 0.8f);
    for (int side : {-1, 1})
        part(root, std::string("eye") + side_name(side), Mesh::sphere, {side * 0.42f, 0.12f, 1.05f},
             {0.7f, 0.7f, 0.75f}, rgb(200, 30, 25));
    for (int side : {-1, 1}) {
        const std::string wing = std::string("wing") + side_name(side);
        Node& j = joint(root, wing, {side * 0.3f, 0.55f, 0.05f}, side * 28.0f);
        part(j, "membrane_rim", Mesh::sphere, {side * 0.25f, -0.02f, -1.15f}, {1.2f, 0.04f, 2.4f},
             rgb(50, 55, 70, 210));
        part(j, "membrane", Mesh::sphere, {side * 0.25f, 0, -1.15f}, {1.05f, 0.05f, 2.25f}, wings);
        part(j, "vein", Mesh::box, {side * 0.2f, 0.04f, -1.1f}, {0.05f, 0.02f, 1.8f}, rgb(60, 60, 70, 220));
        // The axis is in the root's space, so the wing still beats about the body's length
        // although its joint is yawed 28 degrees.
        motion.swings.push_back({wing, {0, 0, static_cast<float>(side)}, 30.0f, 0.0f});
    }
    return root.parent();
}

}  // namespace

// The pointers don't own the nodes, which the world made as templates. The two looks differ in
// name and colours only.
std::vector<Node*> make_ladybugs(eng::World& w) {
    return {ladybug(w, "ladybug_red", rgb(120, 12, 12), kBlack),
            ladybug(w, "ladybug_yellow", rgb(255, 220, 50), kBlack)};
}

std::vector<Node*> make_mice(eng::World& w) {
    return {mouse(w, "mouse_white", rgb(218, 218, 226), rgb(245, 160, 180)),
            mouse(w, "mouse_brown", rgb(70, 45, 30), rgb(230, 150, 140))};
}

// The second colour paints far more than the legs: antennae, seam, thorax, head and jaws take it
// too.
std::vector<Node*> make_beetles(eng::World& w) {
    return {beetle(w, "beetle_violet", rgb(110, 50, 170), rgb(25, 15, 35)),
            beetle(w, "beetle_blue", rgb(35, 60, 190), rgb(15, 15, 40))};
}

std::vector<Node*> make_fish(eng::World& w) {
    return {fish(w, "fish_gold", rgb(255, 190, 45), rgb(255, 215, 160, 230), rgb(220, 120, 20)),
            fish(w, "fish_white", rgb(225, 232, 240), rgb(250, 205, 60, 230), rgb(60, 60, 72))};
}

std::vector<Node*> make_butterflies(eng::World& w) {
    return {butterfly(w, "butterfly_blue", rgb(28, 62, 200), rgb(105, 48, 185), rgb(30, 30, 30), kWhite),
            butterfly(w, "butterfly_white", rgb(252, 252, 248), rgb(245, 245, 250), rgb(40, 30, 20), kBlack)};
}

// Both looks have the same wings, with an alpha of 85 / 255, a third, so the body shows through;
// the blue one is also more metallic.
std::vector<Node*> make_flies(eng::World& w) {
    return {fly(w, "fly_black", rgb(36, 36, 42), rgb(215, 225, 240, 85), 0.2f),
            fly(w, "fly_blue", rgb(26, 52, 140), rgb(215, 225, 240, 85), 0.6f)};
}

}  // namespace content
