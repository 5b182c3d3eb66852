#include "content/chase/creature_shadow.h"

#include <algorithm>

#include "content/common/build.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace content {

namespace {

// Opacity of each disc, outer first; where they overlap the shadow darkens towards its middle.
constexpr int kDiscs = 2;
constexpr float kDiscAlpha[kDiscs] = {0.16f, 0.2f};
constexpr float kDiscSize[kDiscs] = {1.0f, 0.66f};
// Above the ground by this much, so the ground stays wholly below everything drawn on it.
constexpr float kLift = 0.06f;
// The sun stands to the upper left; shadows fall a little to the lower right.
constexpr eng::Vec3 kFall{0.25f, 0.0f, -0.3f};

}  // namespace

void CreatureShadow::awake() {
    rest_scale_ = node().local_scale();
    int i = 0;
    for (const auto& child : node().children())
        if (i < kDiscs) rest_[i++] = child->local_scale();
}

void CreatureShadow::update() {
    eng::Node& n = node();
    float lift = 0.0f;
    if (eng::Node* body = flyer.get()) lift = std::max(0.0f, body->position().y - ground_y);
    const float high = std::clamp(lift / flight_span, 0.0f, 1.0f);
    // A flyer's shadow falls further off with height, as the sun's slant would put it.
    const eng::Vec3 under = n.parent() ? n.parent()->position() : n.position();
    n.set_position(
        {under.x + kFall.x * (1.0f + lift * 0.15f), ground_y + kLift, under.z + kFall.z * (1.0f + lift * 0.15f)});
    if (!flyer.get()) return;
    n.set_local_scale(rest_scale_ * (1.0f - 0.4f * high));
    // Copies of a creature share their materials, so a higher flyer's shadow fades by its dark
    // middle shrinking away rather than by a change of colour.
    int i = 0;
    for (const auto& child : n.children()) {
        if (i >= kDiscs) break;
        const float k = i == 0 ? 1.0f : 1.0f - 0.8f * high;
        child->set_local_scale({rest_[i].x * k, rest_[i].y, rest_[i].z * k});
        ++i;
    }
}

eng::Node& add_shadow(eng::Node& creature, float width, float length, float ground_y, eng::Node* flyer) {
    eng::Node& s = creature.add_child("shadow");
    for (int i = 0; i < kDiscs; ++i)
        part(s, "shadow_disc", eng::Mesh::cylinder, {0, 0.002f * static_cast<float>(i), 0},
             {width * kDiscSize[i], 0.002f, length * kDiscSize[i]}, {0.05f, 0.06f, 0.04f, kDiscAlpha[i]});
    auto& shadow = s.add<CreatureShadow>();
    shadow.ground_y = ground_y;
    shadow.flyer = flyer;
    return s;
}

}  // namespace content
