// The missing-object error names the field that was followed and the component holding it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/log.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Ref;

// Each value selects one way for start to reach a missing object, and each leads to a different
// ending of the error line.
enum class Follow { listed, listed_in_list, unlisted, held_by_another, local };

class Keeper : public eng::Behaviour<Keeper> {
public:
    static constexpr std::string_view kType = "Keeper";
    // Not listed in any ref_fields, and no test sets it, so following it fails and the error can
    // name only the component.
    Ref<Node> kept;
};

class Chaser : public eng::Behaviour<Chaser> {
public:
    static constexpr std::string_view kType = "Chaser";
    Ref<Node> target;
    std::vector<Ref<Node>> route;
    Ref<Node> spare;
    // The error takes field names from this list. The field spare is left out on purpose, to show
    // what is reported for an unlisted one.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"target", &Chaser::target}, eng::RefField{"route", &Chaser::route}};
    }

    Follow follow = Follow::listed;
    Keeper* keeper = nullptr;
    void start() override {
        switch (follow) {
            case Follow::listed: target->name(); break;
            case Follow::listed_in_list: route[1]->name(); break;
            case Follow::unlisted: spare->name(); break;
            // The error must name Keeper, which holds the field, although it is Chaser's start
            // that follows it.
            case Follow::held_by_another: keeper->kept->name(); break;
            // This Ref lies in no component, so the message ends without a field or a node.
            case Follow::local: Ref<Node>()->name(); break;
        }
    }
};

struct Case {
    Follow follow;
    std::string line;
};

class MissingField : public ::testing::TestWithParam<Case> {};

TEST_P(MissingField, ErrorSaysWhichFieldOfWhichComponent) {
    test::TestWorld tw;
    Node& gone = tw.world->create("gone");
    Node& here = tw.world->create("here");
    auto& chaser = tw.world->create("chaser").add<Chaser>();
    chaser.follow = GetParam().follow;
    // The live node comes first, so the error has to report index 1 and not merely the start of
    // the list.
    chaser.route = {&here, &gone};
    chaser.keeper = &tw.world->create("keeper").add<Keeper>();
    // Destroyed before the step, so route[1] is already missing when start runs.
    tw.world->destroy(gone);
    tw.step();
    std::vector<std::string> errors;
    for (const auto& l : tw.log->lines)
        if (l.level == eng::LogLevel::error) errors.push_back(l.text);
    // Comparing the whole list also fails if the same mistake is logged twice.
    EXPECT_EQ(errors, std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MissingField,
    ::testing::Values(
        Case{Follow::listed, "Chaser.start: a missing object was used: Chaser.target on node 'chaser'"},
        Case{Follow::listed_in_list, "Chaser.start: a missing object was used: Chaser.route[1] on node 'chaser'"},
        Case{Follow::unlisted, "Chaser.start: a missing object was used: a field of Chaser on node 'chaser'"},
        Case{Follow::held_by_another, "Chaser.start: a missing object was used: a field of Keeper on node 'keeper'"},
        Case{Follow::local, "Chaser.start: a missing object was used"}),
    [](const auto& param_info) { return std::to_string(param_info.index); });

}  // namespace
