#include "content/chase/creature_voice.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"

namespace content {

namespace {
// Less than this across the ground in a frame is standing still (a sink or a shake is not a move).
constexpr float kStillStep = 0.001f;
}  // namespace

void CreatureVoice::start() {
    source_ = node().get<eng::AudioSource>();
    collider_ = node().get<eng::Collider>();
}

void CreatureVoice::update() {
    if (!source_) return;
    const eng::Vec3 at = node().position();
    const float moved = has_last_ ? std::hypot(at.x - last_.x, at.z - last_.z) : 0.0f;
    last_ = at;
    has_last_ = true;
    still_for_ = moved > kStillStep ? 0.0f : still_for_ + world().clock().real_delta;
    if (!source_->enabled()) {
        // Switching the source off has silenced it already.
        sounding_ = false;
        return;
    }
    const bool hit = collider_ && !collider_->enabled();
    const bool wanted = !hit && still_for_ < kQuietAfter;
    if (wanted == sounding_) return;
    sounding_ = wanted;
    if (wanted)
        source_->play();
    else
        source_->stop();
}

}  // namespace content
