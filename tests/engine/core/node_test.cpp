/*
 * Checks how nodes store and compose their placement, how references lose or follow their target,
 * and how the world copies, finds and reports nodes. The placement cases write local values and
 * read local or world ones back, within a tolerance through expect_vec or to the bit through
 * bits_differ where a shortcut must match the full computation. Some read world values in a chosen
 * order, because reading a position places the node and changes how later reads are answered.
 * Cases on lookup, instancing and destruction go through a TestWorld, while a few placement cases
 * use a bare Node.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Ref;
using eng::Vec3;

// Compares axis by axis without wrapping, so 359.9999 and 0 degrees count as far apart. Expected
// angles must be given in the range the node stores.
void expect_vec(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Carries a node reference, a component reference and a list of references, so instancing can be
// checked on all three forms.
class Pointer : public eng::Behaviour<Pointer> {
public:
    static constexpr std::string_view kType = "Pointer";
    Ref<Node> node_ref;
    Ref<Pointer> peer;
    std::vector<Ref<Node>> list;
};

TEST(Node, LocalEulerReadsBackAsSet) {
    Node n;
    const Vec3 cases[] = {{0, 0, 0},   {10, 20, 30}, {100, 200, 300}, {359, 1, 180},
                          {90, 45, 0}, {270, 0, 45}, {135, 350, 10}};
    // These angles are in range and must come back as written, not as another triple for the same
    // turn. {100, 200, 300} turns a node just as {80, 20, 120} does, so angles worked out again
    // from the quaternion could differ.
    for (Vec3 e : cases) {
        n.set_local_euler(e);
        expect_vec(n.local_euler(), e, 1e-4f);
    }
    // Out-of-range angles are wrapped one by one: -90 + 360 = 270, 370 - 360 = 10 and 720 - 720 =
    // 0. At a pitch of 270 yaw and roll turn about the same line, so a quaternion alone could not
    // give back the 10 and the 0.
    n.set_local_euler({-90, 370, 720});
    expect_vec(n.local_euler(), {270, 10, 0}, 1e-3f);
}

TEST(Node, EulerFromQuaternionIsZXYOrder) {
    // Rotating forward (+Z) by 90 about Y points it to +X; by 90 about X points it down.
    Node n;
    n.set_local_rotation(eng::quat_from_euler({0, 90, 0}));
    expect_vec(n.forward(), {1, 0, 0});
    n.set_local_rotation(eng::quat_from_euler({90, 0, 0}));
    expect_vec(n.forward(), {0, -1, 0});
    // Here the angles have to be worked out from the quaternion. A pitch of 30 stays within 90
    // either way, where one wrapped triple describes the turn.
    const Vec3 e{30, 60, 45};
    n.set_local_rotation(eng::quat_from_euler(e));
    expect_vec(n.local_euler(), e);
}

TEST(Node, ReparentingKeepsWorldPlacement) {
    test::TestWorld tw;
    Node& parent = tw.world->create("parent");
    parent.set_local_position({5, 0, 0});
    parent.set_local_euler({0, 90, 0});
    parent.set_local_scale({2, 2, 2});
    Node& child = tw.world->create("child");
    child.set_local_position({1, 2, 3});
    child.set_local_euler({0, 10, 0});
    // Reparenting rewrites the local values so that the world ones stay put: under a parent scaled
    // by 2, a world scale of 1 becomes a local 0.5. Detaching turns the world values back into
    // local ones.
    child.set_parent(&parent);
    expect_vec(child.position(), {1, 2, 3});
    expect_vec(child.euler(), {0, 10, 0});
    expect_vec(child.lossy_scale(), {1, 1, 1});
    expect_vec(child.local_scale(), {0.5f, 0.5f, 0.5f});
    child.set_parent(nullptr);
    expect_vec(child.local_position(), {1, 2, 3});
}

// A child of an unturned parent takes its own rotation as its world one without the product;
// the bits must be the product's all the same, zeros of either sign included.
TEST(Node, WorldRotationUnderAnUnturnedParentIsTheProductToTheBit) {
    test::TestWorld tw;
    Node& parent = tw.world->create("parent");
    Node& child = parent.add_child("child");
    // Negative zeros are where a plain copy and the product part ways. For {0.6, -0, -0.8, 0} the
    // x part of the product is a sum holding 1 * -0 and 0 * 0.6, which gives +0, while a copy
    // would keep the minus sign.
    const eng::Quat turns[] = {{1, 0, 0, 0},
                               {0.6f, 0, 0.8f, 0},
                               {0.6f, -0.0f, -0.8f, 0},
                               {-0.6f, 0, 0, -0.8f},
                               {0.5f, -0.5f, 0.5f, -0.5f},
                               {-0.0f, 1, -0.0f, 0},
                               {0.9f, 0.1f, -0.3f, 0.2f}};
    for (const eng::Quat& q : turns) {
        child.set_local_rotation(q);
        EXPECT_FALSE(eng::bits_differ(child.rotation(), eng::Quat(1, 0, 0, 0) * child.local_rotation()))
            << q.w << " " << q.x << " " << q.y << " " << q.z;
    }
    for (const float yaw : {0.0f, 45.0f, 180.0f, 359.5f}) {
        child.set_local_euler({0, yaw, 0});
        EXPECT_FALSE(eng::bits_differ(child.rotation(), eng::Quat(1, 0, 0, 0) * child.local_rotation())) << yaw;
    }
}

// A rotation read while the node waits to be placed is composed on its own: it must be the one
// placing the node keeps, to the bit, under any parent.
TEST(Node, RotationReadBeforePlacingIsThePlacedOne) {
    test::TestWorld tw;
    Node& parent = tw.world->create("parent");
    Node& child = parent.add_child("child");
    // The second rotation compares equal to the identity but has another bit pattern, so it tests
    // the choice between shortcut and product.
    const eng::Quat ups[] = {{1, 0, 0, 0}, {1, -0.0f, 0, 0}, {0.6f, 0, 0.8f, 0}, {0.5f, -0.5f, 0.5f, -0.5f}};
    const Vec3 turns[] = {{0, 0, 0}, {0, 30, 0}, {10, 200, 0}, {0, 359.5f, 45}};
    for (const eng::Quat& up : ups)
        for (const Vec3& turn : turns) {
            // Writing both rotations again leaves the child waiting to be placed, so the next
            // reads compose their answer instead of using a stored one.
            parent.set_local_rotation(up);
            child.set_local_euler(turn);
            // Rotation and facing must be read before position(), or both sides of the comparison
            // would come from the placed values.
            const eng::Quat composed = child.rotation();
            const Vec3 facing = child.forward();
            child.position();  // places it
            EXPECT_FALSE(eng::bits_differ(composed, child.rotation())) << up.w << " " << turn.y;
            EXPECT_FALSE(eng::bits_differ(facing, child.forward())) << up.w << " " << turn.y;
        }
}

// A yaw written with its half angle's sine and cosine keeps both as given, with the angle wrapped;
// a pair or an angle that is not a number leaves the node as it was.
TEST(Node, YawFromAGivenSineAndCosineKeepsBoth) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float degrees, wrapped;
    };
    // Wrapping brings the angle into 0 to 360: 370 becomes 10, -30 becomes 330, 720 becomes 0, and
    // negative zero becomes plain zero.
    const Case cases[] = {{30, 30}, {0, 0}, {-0.0f, 0}, {359.5f, 359.5f}, {370, 10}, {-30, 330}, {720, 0}};
    Node n;
    n.add_child("part");
    for (const Case& c : cases) {
        // The pair is taken from the angle before wrapping. For 370 the half angle is 185, whose
        // sine and cosine are those of 5 with the signs flipped; that quaternion gives the same
        // turn, and the node must keep it as passed.
        const eng::SinCos half = eng::fast_sincos(glm::radians(c.degrees) * 0.5f);
        n.set_local_yaw(c.degrees, half);
        EXPECT_FALSE(eng::bits_differ(n.local_euler(), Vec3(0, c.wrapped, 0))) << c.degrees;
        EXPECT_FALSE(eng::bits_differ(n.local_rotation(), eng::Quat(half.cos, 0, half.sin, 0))) << c.degrees;
        // Reading through a child shows that the yaw write also reaches the nodes below. A yaw of
        // d sends +Z to (sin d, 0, cos d).
        expect_vec(n.child("part")->forward(),
                   {std::sin(glm::radians(c.degrees)), 0, std::cos(glm::radians(c.degrees))}, 1e-6f);
    }
    n.set_local_yaw(90, eng::fast_sincos(glm::radians(45.0f)));
    const eng::Quat kept = n.local_rotation();
    const eng::SinCos bad_pairs[] = {{nan, 1}, {0, inf}, {-inf, 0}};
    // The angle 10 is fine here, yet it must not be stored: angle and pair are taken together or
    // refused together.
    for (const eng::SinCos& pair : bad_pairs) n.set_local_yaw(10, pair);
    // Now the pair is finite and the angle is not, so each of the two inputs is shown to block the
    // write by itself.
    for (const float bad : {nan, inf, -inf}) n.set_local_yaw(bad, {0.5f, 0.5f});
    EXPECT_FALSE(eng::bits_differ(n.local_rotation(), kept));
    EXPECT_FALSE(eng::bits_differ(n.local_euler(), Vec3(0, 90, 0)));
}

// The local facing is read off the rotation's matrix, as a basis is: its third column to the bit,
// and the product of the rotation with +z within rounding, for any rotation.
TEST(Node, LocalForwardIsTheRotationMatrixThirdColumn) {
    test::TestWorld tw;
    Node& parent = tw.world->create("parent");
    // The parent is turned so that a world facing returned in place of the local one would fail
    // the comparison.
    parent.set_local_euler({20, 70, 0});
    Node& n = parent.add_child("n");
    const eng::Quat turns[] = {{1, 0, 0, 0},         {0.6f, 0, 0.8f, 0},         {-0.0f, 1, -0.0f, 0},
                               {-0.6f, 0, 0, -0.8f}, {0.5f, -0.5f, 0.5f, -0.5f}, {0.9f, 0.1f, -0.3f, 0.2f}};
    for (const eng::Quat& q : turns) {
        n.set_local_rotation(q);
        // glm indexes a matrix by column, so [2] is the image of +Z.
        const Vec3 want = glm::mat3_cast(n.local_rotation())[2];
        EXPECT_FALSE(eng::bits_differ(n.local_forward(), want)) << q.w << " " << q.x << " " << q.y << " " << q.z;
        expect_vec(n.local_forward(), n.local_rotation() * Vec3(0, 0, 1), 1e-6f);
    }
}

TEST(Node, ParentEqualToTheIdentityButForAZeroSignPlacesLikeIt) {
    test::TestWorld tw;
    Node& parent = tw.world->create("parent");
    Node& child = parent.add_child("child");
    parent.set_local_position({1, 2, 3});
    child.set_local_position({0.25f, -0.5f, 4});
    child.set_local_euler({0, 30, 0});
    for (const eng::Quat& up : {eng::Quat(1, -0.0f, 0, 0), eng::Quat(1, 0, 0, -0.0f)}) {
        parent.set_local_rotation(up);
        // The sums are exact in float, 1 + 0.25, 2 - 0.5 and 3 + 4, so the position can be
        // compared to the bit. The child's own yaw has no part in where it stands.
        EXPECT_FALSE(eng::bits_differ(child.position(), eng::Vec3(1.25f, 1.5f, 7)));
        EXPECT_FALSE(eng::bits_differ(child.rotation(), up * child.local_rotation()));
    }
}

TEST(Ref, ReadsAsNoneAfterDestructionWhileHeldInList) {
    test::TestWorld tw;
    std::vector<Ref<Node>> list;
    Node& a = tw.world->create("a");
    Node& b = tw.world->create("b");
    list.emplace_back(&a);
    list.emplace_back(&b);
    // The reference reads as none from this call on, before any frame has run, while its neighbour
    // in the list still finds its node.
    tw.world->destroy(a);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_FALSE(list[0]);
    EXPECT_EQ(list[0], Ref<Node>());
    EXPECT_EQ(list[1].get(), &b);
    tw.step();  // memory goes at the end of the frame; the ref stays none
    EXPECT_EQ(list[0], nullptr);
    // Going through a reference that is none throws. The list keeps the dead entry, so its holder
    // has to test before use.
    EXPECT_THROW((void)list[0]->name(), std::exception);
}

TEST(World, InstancingRemapsInnerReferencesAndKeepsOuterOnes) {
    test::TestWorld tw;
    Node& outside = tw.world->create("outside");
    Node& tpl = tw.world->make_template("tpl");
    Node& inner = tpl.add_child("inner");
    auto& p = tpl.add<Pointer>();
    auto& q = inner.add<Pointer>();
    p.node_ref = &inner;
    p.peer = &q;
    // One entry points inside the template, one outside it and one at nothing, which covers the
    // three outcomes of copying a reference.
    p.list = {Ref<Node>(&inner), Ref<Node>(&outside), Ref<Node>()};
    q.node_ref = &outside;
    tpl.set_local_position({1, 2, 3});

    Node& copy = tw.world->instantiate(tpl);
    Node* copy_inner = copy.child("inner");
    ASSERT_NE(copy_inner, nullptr);
    // References into the copied subtree are redirected to the matching node or component of the
    // copy. Those to outside are kept, since it has no counterpart there, and none stays none.
    auto* cp = copy.get<Pointer>();
    EXPECT_EQ(cp->node_ref.get(), copy_inner);
    EXPECT_EQ(cp->peer.get(), copy_inner->get<Pointer>());
    EXPECT_EQ(cp->list[0].get(), copy_inner);
    EXPECT_EQ(cp->list[1].get(), &outside);
    EXPECT_EQ(cp->list[2], nullptr);
    EXPECT_EQ(copy_inner->get<Pointer>()->node_ref.get(), &outside);
    expect_vec(copy.position(), {1, 2, 3});
    // The template itself is untouched and never found by lookup.
    EXPECT_EQ(p.node_ref.get(), &inner);
    EXPECT_EQ(tw.world->find("tpl"), &copy);
}

TEST(World, EachOfManyInstancesPointsIntoItselfAlone) {
    test::TestWorld tw;
    Node& tpl = tw.world->make_template("tpl");
    tpl.add<Pointer>().node_ref = &tpl.add_child("inner");
    std::vector<Node*> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(&tw.world->instantiate(tpl));
    // Copying a copy must point at the newest inner node, neither at the template's nor at that of
    // copies[1].
    copies.push_back(&tw.world->instantiate(*copies[1]));
    for (Node* copy : copies) EXPECT_EQ(copy->get<Pointer>()->node_ref.get(), copy->child("inner"));
}

TEST(World, LookupSeesActiveNodesInHierarchyOrder) {
    test::TestWorld tw;
    Node& a = tw.world->create("a");
    Node& a1 = a.add_child("x");
    a1.set_tag("t");
    Node& b = tw.world->create("x");
    b.set_tag("t");
    Node& c = tw.world->create("c");
    c.add_child("x").set_tag("t");
    // Switching off c hides its child x from lookups too, although that child's own active flag
    // was not touched.
    c.set_active(false);
    EXPECT_EQ(tw.world->find("x"), &a1);
    // a1 comes first because it sits below a, which stands ahead of b among the roots.
    EXPECT_EQ(tw.world->find_all_with_tag("t"), (std::vector<Node*>{&a1, &b}));
    a1.set_active(false);
    EXPECT_EQ(tw.world->find_with_tag("t"), &b);
}

}  // namespace

namespace {

// Nothing reads the nodes' placements between the rounds: a report must not wait for a reader.
TEST(World, AWatchedNodeIsReportedOnceForEveryRoundItMoves) {
    test::TestWorld tw;
    Node& root = tw.world->create("root");
    Node& parent = tw.world->create("parent");
    Node& child = parent.add_child("child");
    tw.world->watch_moves(root);
    // The child moves only through its parent, so its report shows that a change above reaches a
    // watched node. The parent is not watched and must not appear in the list.
    tw.world->watch_moves(child);
    for (int round = 1; round <= 3; ++round) {
        root.set_local_position({static_cast<float>(round), 0, 0});
        // The root is changed twice in the round and still has to be reported once.
        root.set_local_euler({0, static_cast<float>(round), 0});
        parent.set_local_position({0, 0, static_cast<float>(round)});
        std::vector<std::string> reported;
        tw.world->take_moves([&](Node& n) { reported.push_back(n.name()); });
        EXPECT_EQ(reported, (std::vector<std::string>{"root", "child"})) << "round " << round;
    }
    // The third round's call took the pending reports, so a further call with no writes in between
    // finds nothing.
    std::vector<std::string> still;
    tw.world->take_moves([&](Node& n) { still.push_back(n.name()); });
    EXPECT_TRUE(still.empty()) << "nothing moved since the last report";
}

TEST(Node, APlacementThatIsNotANumberIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Node parent;
    Node& n = parent.add_child("n");
    n.set_local_position({1, 2, 3});
    n.set_local_euler({0, 90, 0});
    n.set_local_scale({2, 2, 2});
    // Each vector is bad in a different component. The finite components must be refused with it:
    // Vec3(nan, 0, 0) leaves the position at {1, 2, 3} instead of zeroing y and z.
    for (const Vec3 bad : {Vec3(nan, 0, 0), Vec3(0, inf, 0), Vec3(0, 0, -inf)}) {
        n.set_local_position(bad);
        n.set_position(bad);
        n.set_local_euler(bad);
        n.set_euler(bad);
        n.set_local_scale(bad);
        n.set_local_rotation(eng::Quat(1, bad.x, bad.y, bad.z));
        n.set_rotation(eng::Quat(1, bad.x, bad.y, bad.z));
        expect_vec(n.local_position(), {1, 2, 3});
        expect_vec(n.local_euler(), {0, 90, 0});
        expect_vec(n.local_scale(), {2, 2, 2});
    }
}

TEST(Node, LocalAnglesAreKeptWrappedBitForBit) {
    // In range, at the ends of the range, negative, past a turn, and negative zero, in every
    // mix: each stored angle is what wrapping it alone gives, to the bit and the sign.
    const float angles[] = {0.0f, -0.0f, 12.5f, 359.99997f, 360.0f, -1e-8f, -90.0f, 450.0f, 1e6f, -1e6f};
    Node n;
    for (const float x : angles)
        for (const float y : angles)
            for (const float z : {0.0f, -0.0f, 90.0f, -270.0f}) {
                n.set_local_euler({x, y, z});
                const Vec3 got = n.local_euler();
                // The wanted value comes from wrap_degrees, so this checks that the setter agrees
                // with it in all mixes; the known numbers are checked in LocalEulerReadsBackAsSet.
                const Vec3 want = eng::wrap_degrees(Vec3(x, y, z));
                EXPECT_FALSE(eng::bits_differ(got, want)) << x << " " << y << " " << z;
            }
}

}  // namespace
