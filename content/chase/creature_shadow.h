#pragma once
// A creature's soft shadow: a few stacked discs on the ground, faint at the rim and darker
// inside. It stays just above the ground at any creature size; under a flyer it shrinks and
// fades as the body climbs, so the shadow tells how high the creature is.
#include <string_view>

#include "engine/core/node.h"

namespace content {

class CreatureShadow : public eng::Behaviour<CreatureShadow> {
public:
    static constexpr std::string_view kType = "CreatureShadow";
    // Named in a missing-object error.
    static constexpr auto ref_fields() { return std::tuple{eng::RefField{"flyer", &CreatureShadow::flyer}}; }

    float ground_y = 0.0f;      // world height of the ground under the creature
    eng::Ref<eng::Node> flyer;  // the lifted body of a flying creature; none for a crawler
    float flight_span = 10.0f;  // lift at which a flyer's shadow is smallest and faintest

    void awake() override;
    void update() override;

private:
    eng::Vec3 rest_scale_{1.0f};
    eng::Vec3 rest_[2]{eng::Vec3(1.0f), eng::Vec3(1.0f)};
};

// Adds the shadow's node to a creature: `width` and `length` in the creature's own units.
eng::Node& add_shadow(eng::Node& creature, float width, float length, float ground_y, eng::Node* flyer = nullptr);

}  // namespace content
