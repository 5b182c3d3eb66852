/*
 * Turns the Animator's parameters into a pose each frame. awake() records how the parts rest;
 * update() then ages one timer per parameter, collects every active motion as offsets in a Pose,
 * and has apply() write rest plus offset to the parts. Since each frame starts again from rest,
 * motions can be mixed and never drift. The hop alone also moves the bird's own node, and that
 * movement stays.
 */
#include "content/birds/bird_rig.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"

namespace content {

namespace {

// The order is shared with on[2] to on[6] in update() and with the timers in on_for_; a name moved
// here would drive another motion.
constexpr std::array<std::string_view, 5> kIdle{"peck", "ruffle", "preen", "sing", "worried"};
// Share of a hop spent in the air; the bird moves only then.
constexpr float kAirShare = 0.6f;
constexpr float kHopHeight = 0.12f;

// A sine of hz cycles a second that is zero at t = 0, so a motion built on it alone starts from
// rest.
float wave(float hz, float t) { return std::sin(2.0f * std::numbers::pi_v<float> * hz * t); }

}  // namespace

eng::Node* BirdRig::part(Part p) const {
    switch (p) {
        case kBody: return body.get();
        case kHead: return head.get();
        case kBeak: return beak_lower.get();
        case kWingL: return wing_l.get();
        case kWingR: return wing_r.get();
        case kTail: return tail.get();
        case kLegL: return leg_l.get();
        case kLegR: return leg_r.get();
        case kParts: break;
    }
    return nullptr;
}

// Must run while the parts still stand at rest, as whatever is read here is the base of every
// later pose. A part without a node keeps the default Rest, and apply() skips it.
void BirdRig::awake() {
    for (int p = 0; p < kParts; ++p)
        if (const eng::Node* n = part(static_cast<Part>(p)))
            rest_[static_cast<std::size_t>(p)] = {n->local_position(), n->local_euler(), n->local_scale()};
}

void BirdRig::update() {
    auto* anim = node().get<eng::Animator>();
    if (!anim) return;
    const float dt = world().clock().delta;
    const bool on[7] = {anim->get_bool("flying"), anim->get_integer("hop") == 1, anim->get_bool(kIdle[0]),
                        anim->get_bool(kIdle[1]), anim->get_bool(kIdle[2]),      anim->get_bool(kIdle[3]),
                        anim->get_bool(kIdle[4])};
    // An inactive parameter's timer goes back to zero, so its motion begins at the start of its
    // cycle the next time.
    for (std::size_t i = 0; i < on_for_.size(); ++i) on_for_[i] = on[i] ? on_for_[i] + dt : 0.0f;

    Pose pose{};
    if (on[0]) {
        // The left wing swings between -40 and 80 degrees (20 plus or minus 60), and the right one
        // mirrors it.
        const float flap = 60.0f * wave(5.0f, on_for_[0]);
        pose[kWingL].euler.z += 20.0f + flap;
        pose[kWingR].euler.z -= 20.0f + flap;
        pose[kLegL].scale.y *= 0.3f;
        pose[kLegR].scale.y *= 0.3f;
    } else if (on[1]) {
        pose_hop(pose, on_for_[1]);
    }
    if (on[2]) {  // peck: dips the head to the ground, again and again
        // Only the positive half of the wave counts: at 1.5 Hz the head dips for a third of a
        // second, then stays up for as long.
        pose[kHead].euler.x += 55.0f * std::max(0.0f, wave(1.5f, on_for_[2]));
        pose[kBody].euler.x += 12.0f;
    }
    if (on[3]) {  // ruffle: puffs the feathers and shakes the tail
        const float puff = 0.15f * std::abs(wave(6.0f, on_for_[3]));
        pose[kBody].scale *= eng::Vec3(1.0f + puff);
        pose[kTail].euler.z += 20.0f * wave(6.0f, on_for_[3]);
    }
    if (on[4]) {  // preen: turns the head back into the lifted left wing
        pose[kHead].euler.y -= 100.0f;
        pose[kHead].euler.x += 30.0f;
        pose[kWingL].euler.z += 25.0f;
    }
    if (on[5]) {  // sing: head up, beak opening and closing
        pose[kHead].euler.x -= 30.0f;
        pose[kBeak].euler.x += 25.0f * (0.5f + 0.5f * wave(4.0f, on_for_[5]));
    }
    if (on[6]) {  // worried: crouches, tail up, looks left and right
        pose[kHead].euler.y += 50.0f * wave(3.0f, on_for_[6]);
        pose[kBody].scale.y *= 0.88f;
        pose[kTail].euler.x -= 30.0f;
    }
    apply(pose);
}

void BirdRig::pose_hop(Pose& pose, float t) {
    // With a period of 0.45, t = 0.135 gives phase 0.3 and air 0.5, the top of the arc at 0.12.
    // From phase 0.6 on, the bird stands.
    const float phase = std::fmod(t, hop_period) / hop_period;
    if (phase >= kAirShare) return;
    const float air = phase / kAirShare;
    pose[kBody].position.y += kHopHeight * std::sin(std::numbers::pi_v<float> * air);
    pose[kWingL].euler.z += 15.0f;
    pose[kWingR].euler.z -= 15.0f;
    // Spreads hop_length over the airborne time only: 0.3 units in 0.27 seconds, or about 0.0185
    // in a frame of 1/60 second.
    const float step = hop_length * world().clock().delta / (kAirShare * hop_period);
    node().set_position(node().position() + node().forward() * step);
}

void BirdRig::apply(const Pose& pose) {
    for (int p = 0; p < kParts; ++p) {
        eng::Node* n = part(static_cast<Part>(p));
        if (!n) continue;
        const Rest& r = rest_[static_cast<std::size_t>(p)];
        const Offset& o = pose[static_cast<std::size_t>(p)];
        // Positions and angles add while scales multiply, so an untouched Offset of 0, 0 and 1
        // gives back the rest pose.
        n->set_local_position(r.position + o.position);
        n->set_local_euler(r.euler + o.euler);
        n->set_local_scale(r.scale * o.scale);
    }
}

}  // namespace content
