#include "content/chase/creature_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/time/clock.h"

namespace content {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// More than this in one frame would blur the swing into noise; a jump of the creature counts as this.
constexpr float kMaxCyclesPerFrame = 0.2f;

}  // namespace

void CreatureMotion::bind() {
    bound_done_ = true;
    for (const Swing& s : swings) {
        eng::Node* n = node().find_descendant(s.part);
        bound_.push_back({eng::Ref<eng::Node>(n), n ? n->local_rotation() : eng::Quat(1, 0, 0, 0)});
    }
}

void CreatureMotion::update() {
    if (!bound_done_) bind();
    const eng::Vec3 here = node().position();
    const float moved = has_last_ ? glm::length(here - last_) : 0.0f;
    last_ = here;
    has_last_ = true;
    const float scale = std::max(1e-6f, std::abs(node().lossy_scale().x));
    const float step = moved / (stride * scale) + resting_rate * world().clock().delta;
    cycle_ = std::fmod(cycle_ + std::min(step, kMaxCyclesPerFrame), 1.0f);
    // The parts stand where the last frame put them while the cycle holds (a waiting creature).
    if (posed_ && !eng::bits_differ(cycle_, posed_cycle_)) return;
    posed_ = true;
    posed_cycle_ = cycle_;
    for (std::size_t i = 0; i < swings.size() && i < bound_.size(); ++i) {
        eng::Node* part = bound_[i].node.get();
        if (!part) continue;
        const float angle = swings[i].degrees * std::sin(kTwoPi * (cycle_ + swings[i].offset));
        part->set_local_rotation(bound_[i].rest * glm::angleAxis(glm::radians(angle), swings[i].axis));
    }
}

}  // namespace content
