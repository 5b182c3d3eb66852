/*
 * Builds a bird in its own test world, switches its animator parameters, steps the world and reads
 * the nodes back to see what the rig did with them. Rigged does the set-up, its pose() flattens
 * the bird's placements into one list of floats, and differ() compares two such lists. Parameters
 * are set before stepping, and readings are taken after it. The model's opacity is the one check
 * that needs no steps.
 */
#include "content/birds/bird_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/birds/bird_model.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vec3;

// Members initialise in the order they are declared: the world must exist before the bird, and the
// bird before the reference to its animator.
struct Rigged {
    test::TestWorld tw;
    eng::Node& bird = content::make_bird(tw.world->create("stage"), "bird");
    eng::Animator& anim = *bird.get<eng::Animator>();

    Rigged() { anim.set_bool("flying", false); }

    // Every local placement below the bird, and the bird's own position.
    std::vector<float> pose() const {
        std::vector<float> out;
        const Vec3 p = bird.position();
        out.insert(out.end(), {p.x, p.y, p.z});
        // A std::function rather than a plain lambda, because the walk calls itself. Children come
        // in tree order, so the same index in two lists stands for the same component of the same
        // node.
        std::function<void(const eng::Node&)> walk = [&](const eng::Node& n) {
            for (const eng::Node* c : n.live_children()) {
                for (Vec3 v : {c->local_position(), c->local_euler(), c->local_scale()})
                    out.insert(out.end(), {v.x, v.y, v.z});
                walk(*c);
            }
        };
        walk(bird);
        return out;
    }
};

// True as soon as one component differs by more than 0.001. Both lists must come from birds of the
// same build, with b at least as long as a.
bool differ(const std::vector<float>& a, const std::vector<float>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-3f) return true;
    return false;
}

// Its feathers' shades used to take part of their opacity with them: the lawn showed through.
TEST(BirdModel, EveryPartIsOpaque) {
    Rigged r;
    std::function<void(const eng::Node&)> walk = [&](const eng::Node& n) {
        // A node without a mesh is passed over, but its children are still visited.
        if (const auto* mesh = n.get<eng::MeshRenderer>()) {
            EXPECT_EQ(mesh->shared_material()->color("_Color").a, 1.0f) << n.name();
        }
        for (const eng::Node* c : n.live_children()) walk(*c);
    };
    walk(r.bird);
}

TEST(BirdRig, EachParameterShowsItsOwnPose) {
    const std::vector<std::string> params{"flying", "hop", "peck", "ruffle", "preen", "sing", "worried"};
    std::vector<std::vector<float>> poses;
    std::vector<float> rest;
    {
        // The rest pose gets the same 18 steps as the others, so a difference from it can't come
        // from elapsed time alone.
        Rigged r;
        r.tw.steps(18);
        rest = r.pose();
    }
    for (const std::string& p : params) {
        Rigged r;
        if (p == "hop")
            r.anim.set_integer("hop", 1);
        else
            r.anim.set_bool(p, true);
        r.tw.steps(18);  // 0.3 s
        ASSERT_TRUE(r.tw.log->lines.empty());
        poses.push_back(r.pose());
        EXPECT_TRUE(differ(poses.back(), rest)) << p;
    }
    // Seven poses make 21 pairs. poses fills in the order of params, so an index names both.
    for (std::size_t i = 0; i < poses.size(); ++i)
        for (std::size_t j = i + 1; j < poses.size(); ++j)
            EXPECT_TRUE(differ(poses[i], poses[j])) << params[i] << " and " << params[j] << " look alike";
}

TEST(BirdRig, HoppingMovesTheBirdForwardInSmallHopsWithStopsBetween) {
    Rigged r;
    r.bird.set_euler({0, 90, 0});  // facing +X
    r.anim.set_integer("hop", 1);
    int still_frames = 0;
    Vec3 last = r.bird.position();
    for (int i = 0; i < 120; ++i) {
        r.tw.step();
        // Exact equality: a frame counts as still only if the position did not change at all.
        still_frames += r.bird.position() == last;
        last = r.bird.position();
    }
    const auto* rig = r.bird.get<content::BirdRig>();
    // 120 steps at 60 a second are 2 s. A hop_period of 0.5, for instance, would expect four hop
    // lengths along X, give or take one for a hop under way.
    const float hops = 2.0f / rig->hop_period;
    EXPECT_NEAR(last.x, hops * rig->hop_length, rig->hop_length);
    EXPECT_NEAR(last.y, 0.0f, 1e-5f);
    EXPECT_NEAR(last.z, 0.0f, 1e-4f);
    EXPECT_GT(still_frames, 30) << "it stands between hops";

    r.anim.set_integer("hop", 0);
    r.tw.steps(30);
    EXPECT_EQ(r.bird.position(), last);
}

TEST(BirdRig, FlyingFlapsTheWingsWithoutMovingTheBird) {
    Rigged r;
    r.anim.set_bool("flying", true);
    eng::Node& wing = *r.bird.find_descendant("wing_l");
    float low = 360.0f, high = -360.0f;
    for (int i = 0; i < 30; ++i) {
        r.tw.step();
        float z = wing.local_euler().z;
        // Brings angles above 180 below zero, so a wing passing through level spans a small range:
        // 10 and 350 become 10 and -10, a span of 20 rather than 340.
        if (z > 180.0f) z -= 360.0f;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_GT(high - low, 90.0f);
    EXPECT_EQ(r.bird.position(), Vec3(0.0f));
}

}  // namespace
