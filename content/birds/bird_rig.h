#pragma once
// The bird's animation: reads the Animator's parameters every frame and poses the bird's parts
// from their rest pose. "flying" flaps the wings and tucks the legs; "hop" (1) bobs the body and
// moves the whole bird forward along its facing in small hops, standing still between them;
// "peck", "ruffle", "preen", "sing" and "worried" each move the head, body, wings or tail in
// their own way, and add up when several are on.
#include <array>
#include <string_view>

#include "engine/core/node.h"

namespace content {

class BirdRig : public eng::Behaviour<BirdRig> {
public:
    static constexpr std::string_view kType = "BirdRig";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"body", &BirdRig::body},
                          eng::RefField{"head", &BirdRig::head},
                          eng::RefField{"beak_lower", &BirdRig::beak_lower},
                          eng::RefField{"wing_l", &BirdRig::wing_l},
                          eng::RefField{"wing_r", &BirdRig::wing_r},
                          eng::RefField{"tail", &BirdRig::tail},
                          eng::RefField{"leg_l", &BirdRig::leg_l},
                          eng::RefField{"leg_r", &BirdRig::leg_r}};
    }

    eng::Ref<eng::Node> body;
    eng::Ref<eng::Node> head;
    eng::Ref<eng::Node> beak_lower;
    eng::Ref<eng::Node> wing_l;
    eng::Ref<eng::Node> wing_r;
    eng::Ref<eng::Node> tail;
    eng::Ref<eng::Node> leg_l;
    eng::Ref<eng::Node> leg_r;
    float hop_length = 0.3f;   // world units per hop
    float hop_period = 0.45f;  // seconds per hop, in the air and on the ground

    void awake() override;
    void update() override;

private:
    struct Rest {
        eng::Vec3 position{0.0f};
        eng::Vec3 euler{0.0f};
        eng::Vec3 scale{1.0f};
    };
    enum Part { kBody, kHead, kBeak, kWingL, kWingR, kTail, kLegL, kLegR, kParts };
    // How far a part is moved from rest this frame.
    struct Offset {
        eng::Vec3 position{0.0f};
        eng::Vec3 euler{0.0f};
        eng::Vec3 scale{1.0f};
    };
    using Pose = std::array<Offset, kParts>;

    eng::Node* part(Part p) const;
    void pose_hop(Pose& pose, float t);
    void apply(const Pose& pose);

    std::array<Rest, kParts> rest_{};
    // Seconds each parameter has been on: flying, hop, then the five idle animations.
    std::array<float, 7> on_for_{};
};

}  // namespace content
