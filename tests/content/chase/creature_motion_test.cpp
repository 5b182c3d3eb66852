/*
 * Checks that a creature's parts really turn, first on a hand-made node with one swinging leg,
 * then on the creatures of each set in a loaded game. Both tests take a part's rotation, let some
 * frames pass and compare it with the new one.
 */
#include "content/chase/creature_motion.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/game_fixture.h"
#include "tests/support/set_names.h"
#include "tests/support/test_world.h"

namespace {

using content::CreatureMotion;

TEST(CreatureMotion, PartsSwingWithDistanceMovedOrAtARestingRate) {
    struct Case {
        float moved_per_frame, resting_rate;
        bool swings;
    };
    // Standing still with no resting rate must leave the leg alone; either movement or a resting
    // rate is enough by itself to swing it.
    const Case cases[] = {{0.0f, 0.0f, false}, {0.1f, 0.0f, true}, {0.0f, 2.0f, true}};
    for (const Case& c : cases) {
        test::TestWorld tw;
        tw.enter_scene("Motion");
        eng::Node& bug = tw.world->create("bug");
        eng::Node& leg = bug.add_child("leg");
        auto& m = bug.add<CreatureMotion>();
        m.swings.push_back({"leg", {0, 1, 0}, 30.0f, 0.25f});
        m.resting_rate = c.resting_rate;
        // One step runs before the reference rotation is read, so whatever the first update does
        // to the leg isn't counted as swinging.
        tw.step();
        const eng::Quat first = leg.local_rotation();
        for (int i = 0; i < 5; ++i) {
            bug.set_position(bug.position() + eng::Vec3(0, 0, c.moved_per_frame));
            tw.step();
        }
        EXPECT_EQ(leg.local_rotation() != first, c.swings) << c.moved_per_frame << " " << c.resting_rate;
    }
}

class CreatureLook : public test::GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(CreatureLook, EveryCreatureOfTheSetMovesItsParts) {
    // The set is chosen before loading, and three seconds then pass before creatures are looked
    // for.
    choose_set(GetParam());
    load();
    seconds(3.0);
    ASSERT_FALSE(creatures().empty());
    for (eng::Node* c : creatures()) {
        auto* m = c->get<CreatureMotion>();
        ASSERT_NE(m, nullptr) << c->name();
        ASSERT_FALSE(m->swings.empty());
        // Each swing finds its part by name, so a renamed node in a creature's model shows up
        // here.
        for (const auto& s : m->swings) EXPECT_NE(c->find_descendant(s.part), nullptr) << s.part;
        eng::Node& part = *c->find_descendant(m->swings[0].part);
        const eng::Quat before = part.local_rotation();
        for (int i = 0; i < 4; ++i) step();
        EXPECT_NE(part.local_rotation(), before) << GetParam() << " " << m->swings[0].part;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, CreatureLook, ::testing::ValuesIn(test::creature_set_names()));

}  // namespace
