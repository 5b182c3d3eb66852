/*
 * Runs the Tween_shortcuts functions on nodes in a TestWorld and checks where the node is partway
 * and at the end. Most of them are covered by one table: each row names a reader for the space it
 * works in, the components it may change, a target and a small function that starts the tween. The
 * parameterised test reads the node, starts the tween, steps time and compares. Separate tests
 * cover what the table cannot show, such as turns that start nothing, tweens that overlap, when
 * the start value is taken and nodes without a world.
 */
#include "game/core/Tween_shortcuts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/tweener.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Vec3;
namespace axes = eng::axes;

void expect_near(Vec3 actual, Vec3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " [" << i << "]";
}

// The member order matters: obj is created from parent and parent from tw.world, and both are
// references to nodes rather than copies. The parent's offset, turn and scale make obj's world
// values differ from its local ones.
struct TweenedNode {
    test::TestWorld tw;
    Node& parent = tw.world->create("Parent");
    Node& obj = parent.add_child("Obj");

    TweenedNode() {
        parent.set_local_position({5, 6, 7});
        parent.set_local_euler({0, 90, 0});
        parent.set_local_scale(Vec3(2.0f));
        obj.set_local_position({1, 2, 3});
        obj.set_local_euler({10, 20, 30});
        obj.set_local_scale({1, 2, 3});
    }
};

// Components of target outside mask are fillers: the single-axis start functions do not pass them
// on, and masked() ignores them. The function pointers accept the table's lambdas because those
// capture nothing.
struct ShortcutCase {
    const char* name;
    Vec3 (*read)(const Node&);
    unsigned mask;
    Vec3 target;
    void (*start)(Node&, Vec3);
};

// GoogleTest finds this overload by argument type and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

// These wrappers give the getters the plain function pointer type that ShortcutCase::read needs;
// pointers to member functions would not convert to it.
Vec3 world_pos(const Node& n) { return n.position(); }
Vec3 local_pos(const Node& n) { return n.local_position(); }
Vec3 world_euler(const Node& n) { return n.euler(); }
Vec3 local_euler(const Node& n) { return n.local_euler(); }
Vec3 local_scale(const Node& n) { return n.local_scale(); }

// Linear easing makes the share of distance equal the share of time, so expected midpoints are
// simple averages.
constexpr auto kLin = TweenEase::linear;

// clang-format off
const std::vector<ShortcutCase> kShortcuts{
    {"Scale", local_scale, axes::all, {4, 5, 6}, [](Node& n, Vec3 t) { Tween_shortcuts::Scale(n, t, 1, kLin); }},
    {"Rotate", world_euler, axes::all, {20, 60, 40}, [](Node& n, Vec3 t) { Tween_shortcuts::Rotate(n, t, 1, kLin); }},
    {"Rotate_x", world_euler, axes::x, {25, 0, 0}, [](Node& n, Vec3 t) { Tween_shortcuts::Rotate_x(n, t.x, 1, kLin); }},
    {"Rotate_y", world_euler, axes::y, {0, 200, 0}, [](Node& n, Vec3 t) { Tween_shortcuts::Rotate_y(n, t.y, 1, kLin); }},
    {"Rotate_z", world_euler, axes::z, {0, 0, 70}, [](Node& n, Vec3 t) { Tween_shortcuts::Rotate_z(n, t.z, 1, kLin); }},
    {"Rotate_local_x", local_euler, axes::x, {40, 0, 0},
     [](Node& n, Vec3 t) { Tween_shortcuts::Rotate_local_x(n, t.x, 1, kLin); }},
    {"Rotate_local_y", local_euler, axes::y, {0, 80, 0},
     [](Node& n, Vec3 t) { Tween_shortcuts::Rotate_local_y(n, t.y, 1, kLin); }},
    {"Move_x", world_pos, axes::x, {-3, 0, 0}, [](Node& n, Vec3 t) { Tween_shortcuts::Move_x(n, t.x, 1, kLin); }},
    {"Move_y", world_pos, axes::y, {0, 9, 0}, [](Node& n, Vec3 t) { Tween_shortcuts::Move_y(n, t.y, 1, kLin); }},
    {"Move_z", world_pos, axes::z, {0, 0, -1}, [](Node& n, Vec3 t) { Tween_shortcuts::Move_z(n, t.z, 1, kLin); }},
    {"Move_local_x", local_pos, axes::x, {-3, 0, 0}, [](Node& n, Vec3 t) { Tween_shortcuts::Move_local_x(n, t.x, 1, kLin); }},
    {"Move_local_y", local_pos, axes::y, {0, 9, 0}, [](Node& n, Vec3 t) { Tween_shortcuts::Move_local_y(n, t.y, 1, kLin); }},
    {"Move_local_z", local_pos, axes::z, {0, 0, -1}, [](Node& n, Vec3 t) { Tween_shortcuts::Move_local_z(n, t.z, 1, kLin); }},
    {"Move_local_pos(x,y,z)", local_pos, axes::all, {4, 5, 6},
     [](Node& n, Vec3 t) { Tween_shortcuts::Move_local_pos(n, t.x, t.y, t.z, 1, kLin); }},
    {"Move_local_pos(v)", local_pos, axes::all, {4, 5, 6}, [](Node& n, Vec3 t) { Tween_shortcuts::Move_local_pos(n, t, 1, kLin); }},
    {"Move_pos(v)", world_pos, axes::all, {4, 5, 6}, [](Node& n, Vec3 t) { Tween_shortcuts::Move_pos(n, t, 1, kLin); }},
    {"Move_pos(x,y,z)", world_pos, axes::all, {4, 5, 6},
     [](Node& n, Vec3 t) { Tween_shortcuts::Move_pos(n, t.x, t.y, t.z, 1, kLin); }},
};
// clang-format on

Vec3 masked(Vec3 base, Vec3 target, unsigned mask) {
    // Builds the expected end value by replacing only the selected components: base (1, 2, 3),
    // target (0, 9, 0) and the y bit give (1, 9, 3).
    if (mask & axes::x) base.x = target.x;
    if (mask & axes::y) base.y = target.y;
    if (mask & axes::z) base.z = target.z;
    return base;
}

class Shortcut : public testing::TestWithParam<ShortcutCase> {};

TEST_P(Shortcut, ReachesItsTargetInItsOwnSpaceAndLeavesTheOtherComponents) {
    const ShortcutCase& c = GetParam();
    TweenedNode t;
    const Vec3 before = c.read(t.obj);
    c.start(t.obj, c.target);
    t.tw.steps(2, 0.25f);
    // Two steps of 0.25 are half of the 1 second duration. Move_local_y goes from 2 to 9, so it
    // must read 5.5 here, while components outside the mask average to their old value. Angles are
    // compared as numbers too, so a turn has to pass through the arithmetic middle.
    expect_near(c.read(t.obj), (before + masked(before, c.target, c.mask)) / 2.0f, "halfway");
    t.tw.steps(2, 0.25f);
    expect_near(c.read(t.obj), masked(before, c.target, c.mask), "at the end");
    // A finished tween has to leave the world's list by itself.
    EXPECT_EQ(t.tw.world->tweens().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(All, Shortcut, testing::ValuesIn(kShortcuts), [](const auto& param_info) {
    std::string name;
    // Test names must be unique and free of punctuation, so brackets and commas are dropped:
    // "Move_pos(v)" becomes Move_posv and "Move_pos(x,y,z)" becomes Move_posxyz, which still
    // differ.
    for (const char* p = param_info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_') name += *p;
    return name;
});

struct LocalTurnCase {
    bool (*turn)(Node&, float, float, TweenEase);
    Vec3 angles;
    float to;
    bool started;
    Vec3 halfway;
};

TEST(RotateLocal, StartsNothingWhenTheAngleIsAlreadyThere) {
    const std::vector<LocalTurnCase> cases{
        {Tween_shortcuts::Rotate_local_y, {10, 90, 30}, 90, false, {10, 90, 30}},
        {Tween_shortcuts::Rotate_local_y, {10, 0, 30}, 360, true, {10, 180, 30}},
        {Tween_shortcuts::Rotate_local_y, {10, 0, 30}, 0, false, {10, 0, 30}},
        {Tween_shortcuts::Rotate_local_x, {40, 20, 0}, 40, false, {40, 20, 0}},
        {Tween_shortcuts::Rotate_local_x, {40, 20, 0}, 60, true, {50, 20, 0}},
    };
    for (const LocalTurnCase& c : cases) {
        test::TestWorld tw;
        Node& obj = tw.world->create("Obj");
        obj.set_local_euler(c.angles);
        // The comparison is on the angle as a number, not on the orientation. Going from 0 to 360
        // therefore starts a full turn and reads 180 halfway, while 90 to 90 returns false and
        // adds no tween.
        EXPECT_EQ(c.turn(obj, c.to, 1.0f, kLin), c.started) << c.to;
        EXPECT_EQ(tw.world->tweens().count(), c.started ? 1u : 0u);
        tw.steps(2, 0.25f);
        expect_near(obj.local_euler(), c.halfway, "halfway");
    }
}

TEST(TweenShortcuts, MovesOfDifferentAxesOnOneNodeCombine) {
    test::TestWorld tw;
    Node& obj = tw.world->create("Panel");
    Tween_shortcuts::Move_local_y(obj, 8.0f, 1.0f, kLin);
    Tween_shortcuts::Move_local_x(obj, -4.0f, 0.5f, kLin);
    tw.steps(1, 0.25f);
    // After 0.25 seconds x is halfway through its 0.5 seconds (-2) and y a quarter through its 1
    // second (2). This holds only if each tween writes its own axis; writing the whole position
    // would undo the other.
    expect_near(obj.local_position(), {-2, 2, 0}, "after a quarter second");
    tw.steps(3, 0.25f);
    expect_near(obj.local_position(), {-4, 8, 0}, "at the end");
}

TEST(TweenShortcuts, StartValueIsReadAtTheFirstAdvanceNotAtTheCall) {
    test::TestWorld tw;
    Node& obj = tw.world->create("Obj");
    Tween_shortcuts::Move_local_x(obj, 10.0f, 1.0f, kLin);
    // Moving the node after the call but before the first step changes the start: 4 + (10 - 4) *
    // 0.25 = 5.5. A start captured at the call would give 2.5.
    obj.set_local_position({4, 0, 0});
    tw.steps(1, 0.25f);
    EXPECT_FLOAT_EQ(obj.local_position().x, 5.5f);
}

TEST(TweenShortcuts, ANodeOutsideAnyWorldIsTheCallersError) {
    Node loose("Loose");
    // A node that was not created in a world has no tween list to join, so the call throws instead
    // of quietly doing nothing.
    EXPECT_THROW(Tween_shortcuts::Move_x(loose, 1.0f, 1.0f, kLin), std::runtime_error);
}

}  // namespace
