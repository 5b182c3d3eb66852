#pragma once
// A creature heard while it moves: the looping voice on its audio source plays while the creature
// runs, swims or flies across the ground, and stops when it stands still for a moment or is hit
// (its collider goes off). A source switched off (sound off) is left alone. Driven by positions
// only, like its motion, so the simulator hears the same on every run.
#include "engine/core/node.h"

namespace eng {
class AudioSource;
class Collider;
}  // namespace eng

namespace content {

class CreatureVoice : public eng::Behaviour<CreatureVoice> {
public:
    static constexpr std::string_view kType = "CreatureVoice";
    // Still this long (real time), a creature falls silent.
    static constexpr float kQuietAfter = 0.25f;

    void start() override;
    void update() override;
    bool sounding() const { return sounding_; }

private:
    // Its neighbours on the node, found once: they live as long as it does.
    eng::AudioSource* source_ = nullptr;
    const eng::Collider* collider_ = nullptr;
    bool has_last_ = false;
    eng::Vec3 last_{0.0f};
    float still_for_ = kQuietAfter;
    bool sounding_ = false;
};

}  // namespace content
