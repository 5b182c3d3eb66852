/*
 * Checks which operations on a world move its visible_generation() count and which leave it alone.
 * Each Case carries an act and an optional setup; seen() builds a fresh Scene, runs the setup,
 * reads the count, runs the act and compares. Two parameterised suites share that path, one
 * expecting a difference and the other expecting none. Because seen() makes its own Scene, edits
 * from one case cannot reach another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Quat;
using eng::Vec3;

// Has no behaviour of its own, so a case that adds, disables or destroys one measures just that
// operation.
class Mark : public eng::Behaviour<Mark> {
public:
    static constexpr std::string_view kType = "Mark";
};

// child sits under parent with a placement away from the defaults and carries mark, while other is
// a separate root left as created. Cases pick whichever suits: other for writes against default
// values, child for writes against known ones.
struct Scene {
    Scene() {
        parent = &tw.world->create("parent");
        child = &parent->add_child("child");
        mark = &child->add<Mark>();
        other = &tw.world->create("other");
        child->set_local_position({1, 2, 3});
        child->set_local_euler({10, 20, 30});
        child->set_local_scale({2, 2, 2});
        // The world runs a frame with the finished nodes before seen() takes its first reading.
        tw.step();
    }
    // Owns the world that the pointers below lead into, so they are good only while this Scene
    // lives. A case that destroys mark or other must not use that pointer again.
    test::TestWorld tw;
    Node* parent;
    Node* child;
    Mark* mark;
    Node* other;
};

// The name doubles as the GoogleTest case name, so it must be unique in its suite and use only
// letters, digits and underscores.
struct Case {
    std::string name;
    std::function<void(Scene&)> act;
    // Runs before the world's count is taken.
    std::function<void(Scene&)> setup = [](Scene&) {};
};

std::string case_name(const ::testing::TestParamInfo<Case>& p) { return p.param.name; }

// Whether the world's count moved over the case's act.
bool seen(const Case& c) {
    Scene s;
    c.setup(s);
    // Read after the setup, so what the setup changes is not counted. In euler_after_rotation the
    // rotation is written before this reading, and only the euler write is measured.
    const std::uint64_t before = s.tw.world->visible_generation();
    c.act(s);
    // Tests for a difference, not for its size: an act may move the count by one or by several.
    return s.tw.world->visible_generation() != before;
}

class Seen : public ::testing::TestWithParam<Case> {};
TEST_P(Seen, ByTheWorld) { EXPECT_TRUE(seen(GetParam())); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NodeChanges, Seen,
    ::testing::Values(Case{"position", [](Scene& s) { s.child->set_local_position({1, 2, 4}); }},
                      Case{"negative_zero", [](Scene& s) { s.other->set_local_position({-0.0f, 0, 0}); }},
                      Case{"world_position", [](Scene& s) { s.child->set_position({0, 0, 0}); }},
                      Case{"euler", [](Scene& s) { s.child->set_local_euler({10, 20, 31}); }},
                      // Unchanged writes after a change leave it seen.
                      Case{"change_then_same",
                           [](Scene& s) {
                               // This write differs from the scene's z of 3 and moves the count.
                               // The two after it repeat what is stored, and must not bring the
                               // count back to the value read before.
                               s.child->set_local_position({1, 2, 4});
                               s.child->set_local_position({1, 2, 4});
                               s.child->set_local_euler(s.child->local_euler());
                           }},
                      Case{"rotation", [](Scene& s) { s.child->set_local_rotation(Quat(Vec3(0, 1, 0))); }},
                      // The same angles as before, but the rotation between them was another.
                      Case{"euler_after_rotation", [](Scene& s) { s.child->set_local_euler({10, 20, 30}); },
                           [](Scene& s) { s.child->set_local_rotation(Quat(Vec3(0, 1, 0))); }},
                      Case{"scale", [](Scene& s) { s.child->set_local_scale({2, 2, 3}); }},
                      Case{"deactivate", [](Scene& s) { s.parent->set_active(false); }},
                      Case{"tag", [](Scene& s) { s.other->set_tag("MainCamera"); }},
                      Case{"reparent", [](Scene& s) { s.child->set_parent(s.other); }},
                      Case{"new_root", [](Scene& s) { s.tw.world->create("new"); }},
                      Case{"new_child", [](Scene& s) { s.other->add_child("new"); }},
                      Case{"component_added", [](Scene& s) { s.other->add<Mark>(); }},
                      Case{"component_disabled", [](Scene& s) { s.mark->set_enabled(false); }},
                      Case{"component_destroyed", [](Scene& s) { s.tw.world->destroy(*s.mark); }},
                      Case{"node_destroyed", [](Scene& s) { s.tw.world->destroy(*s.other); }},
                      Case{"instanced", [](Scene& s) { s.tw.world->instantiate(*s.tw.world->find("other")); }}),
    case_name);
// clang-format on

class Unseen : public ::testing::TestWithParam<Case> {};
TEST_P(Unseen, ByTheWorld) { EXPECT_FALSE(seen(GetParam())); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NoChange, Unseen,
    ::testing::Values(Case{"frames", [](Scene& s) { s.tw.steps(3); }},
                      Case{"same_placement",
                           [](Scene& s) {
                               // The same numbers Scene's constructor wrote, so these three writes
                               // compare equal to what the node holds.
                               s.child->set_local_position({1, 2, 3});
                               s.child->set_local_euler({10, 20, 30});
                               s.child->set_local_scale({2, 2, 2});
                           }},
                      Case{"same_rotation", [](Scene& s) { s.other->set_local_rotation(Quat(1, 0, 0, 0)); }},
                      Case{"refused_position", [](Scene& s) { s.child->set_local_position({std::numeric_limits<float>::quiet_NaN(), 0, 0}); }},
                      Case{"reads",
                           [](Scene& s) {
                               (void)s.child->position();
                               (void)s.child->euler();
                               (void)s.child->lossy_scale();
                           }},
                      Case{"same_activation", [](Scene& s) { s.parent->set_active(true); }},
                      Case{"same_tag", [](Scene& s) { s.other->set_tag("Untagged"); }},
                      Case{"renamed", [](Scene& s) { s.other->set_name("another"); }},
                      Case{"same_enabled", [](Scene& s) { s.mark->set_enabled(true); }}),
    case_name);
// clang-format on

}  // namespace
