/*
 * Checks the lookup of creatures in the field against the plain list it is built from,
 * Statics::arraylist_objs_in_field. Tests change that list directly, destroy nodes or move them,
 * then ask field_entries for the live entries or for a near one. The list is static and shared by
 * all worlds, while each world has a lookup of its own, so the lookup has to notice changes nobody
 * reports to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/world.h"
#include "game/chase/field_entries.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Vec3;

// The static list outlives a test, so it is reset on both sides. The world tw has to be declared
// before the reference w that is bound to it.
struct FieldEntriesTest : ::testing::Test {
    FieldEntriesTest() { Statics::reset(); }
    ~FieldEntriesTest() override { Statics::reset(); }

    Node& entry(Vec3 at, Node* parent = nullptr) {
        Node& n = w.create("entry", parent);
        n.set_position(at);
        Statics::arraylist_objs_in_field.emplace_back(&n);
        return n;
    }
    // What the grid offers, checked against the exact rule, and the rule over every live entry.
    std::pair<bool, bool> near_both_ways(Vec3 here, float range) {
        // The grid only proposes candidates; the callback decides with the same strict distance
        // test as the walk below, so a difference means the grid left out an entry.
        const bool by_grid = field_entries(w).any_near(w, here, range, [&](Node& n, Vec3 at) {
            // The position kept with an entry is the entry's own, to the bit.
            const Vec3 own = n.position();
            // Comparing bytes is stricter than ==, which takes 0 and -0 as equal.
            EXPECT_EQ(std::memcmp(&at, &own, sizeof at), 0);
            return glm::length(at - here) < range;
        });
        bool by_walk = false;
        for (const auto& r : Statics::arraylist_objs_in_field)
            if (r && glm::length(r.get()->position() - here) < range) by_walk = true;
        return {by_grid, by_walk};
    }

    test::TestWorld tw;
    eng::World& w = *tw.world;
};

TEST_F(FieldEntriesTest, RefillingTheListToTheSameSizeWithoutADestructionGivesTheNewEntries) {
    Node& a = entry({0, 0, 0});
    Node& b = entry({1, 0, 0});
    ASSERT_EQ(field_entries(w).live(w), (std::vector<Node*>{&a, &b}));
    Node& c = w.create("c");
    Node& d = w.create("d");
    // The size stays 2 and no node dies, so neither a count nor a destruction gives the change
    // away; the nodes themselves have to be compared. The refill below also checks that list order
    // is kept.
    Statics::arraylist_objs_in_field = {&c, &d};
    EXPECT_EQ(field_entries(w).live(w), (std::vector<Node*>{&c, &d}));
    Statics::arraylist_objs_in_field.clear();
    Statics::arraylist_objs_in_field.emplace_back(&d);
    Statics::arraylist_objs_in_field.emplace_back(&a);
    EXPECT_EQ(field_entries(w).live(w), (std::vector<Node*>{&d, &a}));
}

TEST_F(FieldEntriesTest, DestroyedEntriesLeaveAndEachWorldKeepsItsOwn) {
    Node& a = entry({0, 0, 0});
    Node& b = entry({1, 0, 0});
    ASSERT_EQ(field_entries(w).live(w).size(), 2u);
    w.destroy(a);
    EXPECT_EQ(field_entries(w).live(w), (std::vector<Node*>{&b}));
    test::TestWorld other;
    // The other world sees b too, because both read the one static list.
    EXPECT_EQ(field_entries(*other.world).live(*other.world), (std::vector<Node*>{&b}));
    EXPECT_NE(&field_entries(*other.world), &field_entries(w));
}

// Entries that move by themselves, through a moving parent, or far out of the laid-out grid, and a
// place to ask about that is not a number: the grid answers as the walk over every entry does.
TEST_F(FieldEntriesTest, NearnessFollowsEveryMoveExactly) {
    Node& parent = w.create("parent");
    std::vector<Node*> nodes;
    for (int i = 0; i < 60; ++i)
        nodes.push_back(&entry({i % 8 * 1.3f, 0, i / 8 * 1.3f}, i % 3 == 0 ? &parent : nullptr));
    // A fixed seed repeats the same moves on every run. The result stays below 1, so next() * 60
    // gives an index from 0 to 59.
    std::uint32_t lcg = 7;
    auto next = [&] {
        lcg = lcg * 1664525u + 1013904223u;
        return static_cast<float>(lcg >> 8) / static_cast<float>(1u << 24);
    };
    int agreed_near = 0;
    for (int round = 0; round < 400; ++round) {
        Node& n = *nodes[static_cast<std::size_t>(next() * 60)];
        // Every 50th round can throw an entry up to 250 units along each axis, the others at most
        // 1.
        const float jump = round % 50 == 0 ? 500.0f : 2.0f;
        n.set_position(n.position() + Vec3((next() - 0.5f) * jump, 0, (next() - 0.5f) * jump));
        if (round % 25 == 0) parent.set_local_position(parent.local_position() + Vec3(next() * 3, 0, -next() * 3));
        // At most about 0.71 from a live entry, inside both ranges, so the grid has to find
        // something however far that entry has moved.
        const Vec3 here =
            nodes[static_cast<std::size_t>(next() * 60)]->position() + Vec3(next() - 0.5f, 0, next() - 0.5f);
        for (float range : {1.5f, 3.0f}) {
            const auto [by_grid, by_walk] = near_both_ways(here, range);
            ASSERT_EQ(by_grid, by_walk) << "round " << round << " range " << range;
            agreed_near += by_walk;
        }
    }
    EXPECT_GT(agreed_near, 100);
    // Each comparison with NaN is false, so nothing can be near.
    EXPECT_FALSE(near_both_ways({std::numeric_limits<float>::quiet_NaN(), 0, 0}, 3.0f).first);
}

}  // namespace
