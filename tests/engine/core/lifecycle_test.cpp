/*
 * Records the order in which the world calls component hooks and compares it with an expected
 * list. Probe components append a line to a shared list from each hook, and the tests build nodes,
 * run frames with step and read the list. The later, parameterized part lets one updater change
 * another in the middle of a frame and checks whether the changed one still updates in that frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/device/log.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;

// Shared by the components and the tests, and cleared before each test. As a global it outlives
// the fixture's world, so a destroy hook that runs during teardown can still write to it.
std::vector<std::string> events;

class Probe : public eng::Behaviour<Probe> {
public:
    static constexpr std::string_view kType = "Probe";
    // Put in front of each event, so it has to be set before the first hook whose event a test
    // compares.
    std::string id;
    eng::Ref<Node> victim;
    void awake() override { events.push_back(id + ".awake"); }
    void start() override { events.push_back(id + ".start"); }
    void update() override {
        events.push_back(id + ".update");
        // Runs after the probe has logged its own update, so the victim's destroy event follows it
        // in the list. An unset victim gives null and nothing is destroyed.
        if (Node* v = victim.get()) world().destroy(*v);
    }
    void on_destroy() override { events.push_back(id + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    // A probe configured before its node goes live, as a scene or template would have it.
    Probe& live_probe(const std::string& name) {
        // The node is switched off before the probe is added, which holds back awake until the
        // caller has set the id and the victim. The caller must then activate the node itself, or
        // no hook runs.
        Node& n = tw.world->create(name);
        n.set_active(false);
        auto& p = n.add<Probe>();
        p.id = name;
        return p;
    }
    test::TestWorld tw;
};

TEST_F(LifecycleTest, SceneIsBuiltAndAwokenBeforeAnythingStarts) {
    tw.world->register_scene("s", [](eng::World& w) {
        // The id is assigned only after add returns. That works because awake waits until the
        // whole scene has been built; otherwise the event would lack its "a".
        w.create("a").add<Probe>().id = "a";
        w.create("b").add<Probe>().id = "b";
    });
    tw.world->load_scene("s");
    EXPECT_TRUE(events.empty());  // loads happen at the next frame
    tw.step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start", "a.update", "b.update"}));
    EXPECT_EQ(tw.world->scene_name(), "s");
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlySurvivors) {
    tw.world->register_scene("s", [](eng::World& w) { w.create("plain"); });
    Node& keep = tw.world->create("keep");
    keep.set_survives_load();
    tw.world->create("gone");
    tw.world->load_scene("s");
    tw.step();
    EXPECT_NE(tw.world->find("keep"), nullptr);
    EXPECT_EQ(tw.world->find("gone"), nullptr);
    EXPECT_NE(tw.world->find("plain"), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedToInactiveNodeAwakesWhenActivated) {
    Node& n = tw.world->create("n");
    n.set_active(false);
    n.add<Probe>().id = "p";
    tw.step();
    EXPECT_TRUE(events.empty());
    n.set_active(true);
    // Awake runs inside set_active itself, with no frame in between, while start and update wait
    // for the next step.
    EXPECT_EQ(events, (std::vector<std::string>{"p.awake"}));
    tw.step();
    EXPECT_EQ(events, (std::vector<std::string>{"p.awake", "p.start", "p.update"}));
}

TEST_F(LifecycleTest, DestroyingDuringUpdateIsImmediateAndSafe) {
    auto& pa = live_probe("a");
    auto& pb = live_probe("b");
    pa.victim = &pb.node();
    // The first node must come before the second in update order, or b would update before a gets
    // to destroy it.
    pa.node().set_active(true);
    pb.node().set_active(true);
    tw.step();
    // b never updates: a destroyed it earlier in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start", "a.update", "b.destroy"}));
    EXPECT_EQ(tw.world->find("b"), nullptr);
    EXPECT_EQ(tw.world->live_node_count(), 1u);
}

TEST_F(LifecycleTest, EndOfFrameRemovalWaitsForTheFrameToFinish) {
    Node& a = live_probe("a").node();
    a.set_active(true);
    // Asked for before the frame begins, yet the node still starts and updates in it; its destroy
    // event comes last.
    tw.world->destroy_at_frame_end(a);
    tw.step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.start", "a.update", "a.destroy"}));
    EXPECT_EQ(tw.world->live_node_count(), 0u);
}

TEST_F(LifecycleTest, ErrorInAComponentIsLoggedAndTheFrameGoesOn) {
    Node& a = tw.world->create("a");
    auto& p = a.add<Probe>();
    p.id = "a";
    eng::Ref<Node> missing;
    // Following an empty Ref raises an error, which guarded catches and logs under the label it
    // was given. The step below then shows that the world still runs its components.
    tw.world->guarded("probe", [&] { (void)missing->name(); });
    EXPECT_TRUE(tw.log->has(eng::LogLevel::error, "probe"));
    tw.step();
    EXPECT_EQ(events.back(), "a.update");
}

// What the first of three updaters does to the second in a frame after steady ones (where nothing
// changed what runs), and whether the second then updates in that frame. The third always does.
struct MidFrameChange {
    const char* name;
    bool second_disabled_before;  // started, then disabled for steady frames of its own
    // A plain function pointer, so the lambdas in the table cannot capture and get the world and
    // both objects as arguments.
    void (*act)(eng::World& world, Probe& second, Node& off_parent);
    bool second_updates;
};
// gtest finds this by argument lookup and prints the case's name; without it a failure would show
// the struct as raw bytes.
void PrintTo(const MidFrameChange& change, std::ostream* out) { *out << change.name; }

class Poker : public eng::Behaviour<Poker> {
public:
    static constexpr std::string_view kType = "Poker";
    std::function<void()> act;
    void update() override {
        events.push_back("first.update");
        // The exchange empties act before the call, so the change happens in one frame only, and
        // the callable being run is a temporary that does not depend on the member any more.
        if (act) std::exchange(act, {})();
    }
};

// LifecycleTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MidFrameChangeTest : public LifecycleTest, public ::testing::WithParamInterface<MidFrameChange> {};

TEST_P(MidFrameChangeTest, LaterUpdatersAreTestedAfterAnEarlierOneChangesWhatRuns) {
    const MidFrameChange& change = GetParam();
    auto& first = tw.world->create("first").add<Poker>();
    auto& second = tw.world->create("second").add<Probe>();
    second.id = "second";
    tw.world->create("third").add<Probe>().id = "third";
    Node& off_parent = tw.world->create("off");
    off_parent.set_active(false);
    // Gets awake and start out of the way, so that the measured frame follows frames in which
    // nothing changed.
    tw.steps(3);
    if (change.second_disabled_before) {
        second.set_enabled(false);
        tw.steps(2);
    }
    first.act = [&] { change.act(*tw.world, second, off_parent); };
    events.clear();
    tw.step();
    std::vector<std::string> expected{"first.update"};
    if (change.second_updates) expected.push_back("second.update");
    expected.push_back("third.update");
    // Only the cases that destroy something log this event. It is dropped so that one expected
    // list, made of updates alone, serves all the cases.
    std::erase(events, "second.destroy");
    EXPECT_EQ(events, expected);
}

// Enabled is the one case where the second updates: it is switched on before its turn comes, so it
// joins the same frame. The names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Changes, MidFrameChangeTest,
    ::testing::Values(
        MidFrameChange{"Disabled", false, [](eng::World&, Probe& p, Node&) { p.set_enabled(false); }, false},
        MidFrameChange{"Enabled", true, [](eng::World&, Probe& p, Node&) { p.set_enabled(true); }, true},
        MidFrameChange{"NodeDeactivated", false, [](eng::World&, Probe& p, Node&) { p.node().set_active(false); },
                       false},
        MidFrameChange{"Destroyed", false, [](eng::World& w, Probe& p, Node&) { w.destroy(p); }, false},
        MidFrameChange{"NodeDestroyed", false, [](eng::World& w, Probe& p, Node&) { w.destroy(p.node()); }, false},
        MidFrameChange{"MovedUnderAnInactiveNode", false,
                       [](eng::World&, Probe& p, Node& off) { p.node().set_parent(&off, true); }, false}),
    [](const ::testing::TestParamInfo<MidFrameChange>& param) { return std::string(param.param.name); });

}  // namespace
