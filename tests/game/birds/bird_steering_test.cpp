/*
 * Drives the steering routine by itself and checks when, how far and which way it turns the bird.
 * The fixture builds a scene with a centre, a bird and the manager that knows both, ends what the
 * manager began on load, and starts the one routine under test. Each case then places the bird,
 * sets the two flags, moves the bird by hand before every step, and compares its heading with the
 * one it had at the start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/anim/animator.h"
#include "engine/core/tweener.h"
#include "engine/core/world.h"
#include "game/birds/SceneManager_birds.h"
#include "game/birds/one_bird_manager.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vec3;

struct SteerCase {
    const char* name;
    float distance;  // from the centre, across the bird's heading
    float step;      // how far the bird moves between two frames
    bool rotating;   // is_rotating_to_center
    bool hit;
    bool turns;
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class Steering : public testing::TestWithParam<SteerCase> {
protected:
    // Only the steering routine runs: the bird stands where the test puts it.
    void SetUp() override {
        tw.world->register_scene("Steer", [this](eng::World& w) {
            eng::Node& stage = w.create("stage");
            center = &stage.add_child("center");
            bird = &stage.add_child("bird");
            auto& a = bird->add<eng::Animator>();
            a.add_bool("flying", true);
            a.add_integer("hop");
            for (const char* n : {"peck", "ruffle", "preen", "sing", "worried"}) a.add_bool(n);
            bird->add<one_bird_manager>();
            auto& m = w.create("manager").add<SceneManager_birds>();
            m.current_targetObj = bird;
            m.center_obj = center;
            manager = &m;
        });
        tw.world->load_scene("Steer");
        tw.step();
        // The load and the first step have let the manager begin its own work; routines and tweens
        // are both ended, or they would move or turn the bird next to the routine under test.
        manager->stop_all_routines();
        tw.world->tweens().cancel(*bird);
        manager->start_routine(manager->IEnum_make_rotation());
    }

    test::TestWorld tw;
    eng::Node* center = nullptr;
    eng::Node* bird = nullptr;
    SceneManager_birds* manager = nullptr;
};

TEST_P(Steering, TurnsTowardsTheCentreOnlyWhileMovingAndFarEnough) {
    const SteerCase& c = GetParam();
    bird->set_position({c.distance, 0, 0});
    bird->set_euler({0, 0, 0});  // facing +Z, the centre on its left
    manager->is_rotating_to_center = c.rotating;
    bird->get<one_bird_manager>()->is_hitted = c.hit;
    // A routine started between frames first runs a frame later; its first look always
    // differs from the initial last_pos.
    tw.steps(2);

    const Vec3 before = bird->forward();
    const eng::Quat rotation_before = bird->rotation();
    // The bird is moved before the step, so the routine finds a new position in each frame; a step
    // of 0 leaves it where it was.
    for (int i = 0; i < 10; ++i) {
        bird->set_position(bird->position() + Vec3(0, 0, c.step));
        tw.step();
    }
    // Rounding can put the dot product of two unit vectors just above 1, where acos gives NaN; the
    // clamp prevents that.
    const float turned = std::acos(glm::clamp(glm::dot(before, bird->forward()), -1.0f, 1.0f));
    if (c.turns) {
        EXPECT_NEAR(turned, 10 * manager->rotate_speed / 60.0f, 1e-3f) << "at most rotate_speed per second";
        EXPECT_LT(bird->forward().x, 0.0f) << "towards the centre";
        EXPECT_NEAR(bird->forward().y, 0.0f, 1e-5f);
    } else {
        // The comparison is exact, so even a tiny turn fails the case.
        EXPECT_EQ(bird->rotation(), rotation_before);
    }
}

// The first case turns, and each of the others takes away one condition. The near case also moves
// less: ten steps of 0.001 add 0.01 along Z, so the distance stays at about 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, Steering,
                         testing::Values(SteerCase{"moving_far", 5.0f, 0.01f, true, false, true},
                                         SteerCase{"moving_within_1_58", 1.5f, 0.001f, true, false, false},
                                         SteerCase{"standing_still", 5.0f, 0.0f, true, false, false},
                                         SteerCase{"not_allowed", 5.0f, 0.01f, false, false, false},
                                         SteerCase{"hit", 5.0f, 0.01f, true, true, false}),
                         [](const testing::TestParamInfo<SteerCase>& i) { return std::string(i.param.name); });

}  // namespace
