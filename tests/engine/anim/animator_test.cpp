/*
 * Checks that animator parameters exist only once declared, and keep the type they were declared
 * with. Values set on a template go along when it is instantiated, after which template and copy
 * change separately. A wrong name or type logs a warning and reads as false or 0.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/device/log.h"
#include "tests/support/test_world.h"

namespace {

TEST(Animator, DeclaredParametersKeepTheirValuesAndCopiesTakeThem) {
    test::TestWorld tw;
    eng::Node& tpl = tw.world->make_template("bird");
    auto& a = tpl.add<eng::Animator>();
    a.add_bool("flying", true);
    a.add_integer("hop");
    a.set_integer("hop", 1);
    a.set_bool("flying", false);

    eng::Node& copy = tw.world->instantiate(tpl);
    auto* c = copy.get<eng::Animator>();
    EXPECT_FALSE(c->get_bool("flying"));
    EXPECT_EQ(c->get_integer("hop"), 1);
    c->set_integer("hop", 0);
    EXPECT_EQ(a.get_integer("hop"), 1) << "each copy has its own parameters";
    EXPECT_TRUE(tw.log->lines.empty());
}

TEST(Animator, UnknownParameterWarnsAndIsNotCreated) {
    test::TestWorld tw;
    auto& a = tw.world->create("bird").add<eng::Animator>();
    a.add_bool("peck");
    a.set_bool("pekc", true);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::warn, "no bool parameter 'pekc'"));
    EXPECT_FALSE(a.get_bool("pekc"));
    EXPECT_EQ(a.get_integer("peck"), 0) << "a bool is not an integer";
    EXPECT_TRUE(tw.log->has(eng::LogLevel::warn, "no integer parameter 'peck'"));
    // The misspelt write above did not land on the declared parameter either.
    EXPECT_FALSE(a.get_bool("peck"));
}

}  // namespace
