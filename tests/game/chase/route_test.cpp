/*
 * Checks how a creature picks its route: a start point on one edge, a centre point and an end
 * point on another edge. The fixture builds a small field with known points, so that edges can be
 * told by parent node and lengths worked out by hand. Routes are drawn many times because the
 * choice is random, and a layout without a valid route has to end in a warning.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/One_obj_movement.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Vec3;

// A field of four edges around a centre, with the width markers 10 apart.
struct RouteTest : ::testing::Test {
    RouteTest() {
        // Statics is shared by the tests, so it is cleared on the way in and again in the
        // destructor.
        Statics::reset();
        w.create("startPoint(leftstd)").set_local_position({-5, 0, 0});
        w.create("startPoint(rightstd)").set_local_position({5, 0, 0});
        up = &group("up", {{0, 0, 10}, {3, 0, 10}});
        down = &group("down", {{0, 0, -10}});
        left = &group("left", {{-10, 0, 0}, {-10, 0, 4}});
        right = &group("right", {{10, 0, 0}});
        center = &group("center", {{0, 0, 0}, {1, 0, 1}});
    }
    ~RouteTest() override { Statics::reset(); }
    Node& group(const char* name, std::initializer_list<Vec3> points) {
        Node& g = w.create(name);
        for (Vec3 p : points) g.add_child("p").set_local_position(p);
        return g;
    }
    One_obj_manager& creature() {
        Node& n = w.create("created_obj");
        n.set_tag("object");
        n.add<One_obj_movement>();
        return n.add<One_obj_manager>();
    }
    // The numbers follow borned_direction: 0 up, 1 down, 2 left, 3 right. A point outside the
    // first three groups counts as right.
    int edge_of(const Node* point) const {
        const Node* g = point->parent();
        return g == up ? 0 : g == down ? 1 : g == left ? 2 : 3;
    }

    test::TestWorld tw;
    // Refers into tw, so it has to be declared after it.
    eng::World& w = *tw.world;
    Node *up, *down, *left, *right, *center;
};

TEST_F(RouteTest, RoutesStartOnAnEdgeEndOnAnotherAndAreLongEnough) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 300; ++i) {
        auto& p = creature();
        p.initialize(*up, *down, *left, *right, *center);
        EXPECT_EQ(p.node().position(), p.target_start_pos->position());
        EXPECT_EQ(static_cast<int>(p.borned_direction), edge_of(p.target_start_pos.get()));
        EXPECT_NE(edge_of(p.target_end_pos.get()), edge_of(p.target_start_pos.get()));
        // A first route has to be longer than 1.18 times the marker width, 11.8 here; after a
        // refresh 0.88 times, or 8.8, is enough.
        EXPECT_TRUE(p.is_far_enough(10.0f, 1.18f));
        seen.insert({edge_of(p.target_start_pos.get()), edge_of(p.target_end_pos.get())});
        for (int k = 0; k < 5; ++k) {
            p.refresh_point();
            EXPECT_NE(edge_of(p.target_end_pos.get()), static_cast<int>(p.borned_direction));
            EXPECT_TRUE(p.is_far_enough(10.0f, 0.88f));
        }
        w.destroy(p.node());
    }
    // Four start edges with three end edges each make 12 pairs.
    EXPECT_EQ(seen.size(), 12u) << "every start edge reaches each of the three other edges";
}

TEST_F(RouteTest, LengthTestIsStrict) {
    auto& p = creature();
    p.target_start_pos = &up->add_child("s");
    p.target_center_pos = &center->add_child("c");
    p.target_end_pos = &down->add_child("e");
    p.target_start_pos->set_local_position({0, 0, 6});
    p.target_center_pos->set_local_position({0, 0, 0});
    p.target_end_pos->set_local_position({0, 0, -4});
    // Start and end lie 6 and 4 from the centre, 10 in all. Bounds of 10 x 1 and 5 x 2 equal that
    // length and fail; 9.99 passes.
    EXPECT_FALSE(p.is_far_enough(10.0f, 1.0f));
    EXPECT_FALSE(p.is_far_enough(5.0f, 2.0f));
    EXPECT_TRUE(p.is_far_enough(9.99f, 1.0f));
}

TEST_F(RouteTest, ImpossibleLayoutEndsWithAWarningInsteadOfHanging) {
    Node& tiny = group("tiny", {{0, 0, 0}});
    auto& p = creature();
    // All the groups share a single point, so each possible route has length 0 and the search has
    // to give up.
    p.initialize(tiny, tiny, tiny, tiny, tiny);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::warn, "no route long enough"));
}

}  // namespace
