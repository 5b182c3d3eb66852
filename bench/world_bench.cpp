// Frame cost of the engine core, and the cost of making and removing template instances.
#include <benchmark/benchmark.h>

#include "engine/core/tweener.h"
#include "tests/support/test_world.h"

namespace {

// Gives a node two kinds of work per frame: an update call and a routine that next_frame()
// suspends until the following frame.
class Spinner : public eng::Behaviour<Spinner> {
public:
    static constexpr std::string_view kType = "Spinner";
    float angle = 0.0f;
    int ticks = 0;
    void start() override { start_routine(tick()); }
    void update() override { angle += 1.0f; }
    eng::Routine tick() {
        for (;;) {
            co_await eng::next_frame();
            ++ticks;
        }
    }
};

void BM_FrameOf1000Nodes(benchmark::State& state) {
    test::TestWorld tw;
    for (int i = 0; i < 1000; ++i) {
        eng::Node& n = tw.world->create("n" + std::to_string(i));
        n.add<Spinner>();
        // Going 1e9 units in a duration of 1e9 keeps the tween active through the whole run, so no
        // measured frame gets cheaper because tweens have ended.
        tw.world->tweens().start(n, eng::TweenProperty::local_position, {0, 0, 1e9f}, 1e9f, eng::Ease::linear);
    }
    // One step before the timed loop, so the one-time work of a first frame stays out of the
    // figure.
    tw.step();
    for (auto _ : state) tw.step();
    state.counters["nodes"] = static_cast<double>(tw.world->live_node_count());
}
BENCHMARK(BM_FrameOf1000Nodes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

class Marker : public eng::Behaviour<Marker> {
public:
    static constexpr std::string_view kType = "Marker";
    eng::Ref<eng::Node> other;
};

void BM_InstanceAndDestroy5NodeTemplate(benchmark::State& state) {
    test::TestWorld tw;
    eng::Node& tpl = tw.world->make_template("creature");
    eng::Node* parts[4];
    for (int i = 0; i < 4; ++i) parts[i] = &tpl.add_child("part" + std::to_string(i));
    // The two references stay inside the template, one down the tree and one up, so an instance
    // has links between its own nodes to deal with.
    tpl.add<Marker>().other = parts[3];
    parts[0]->add<Marker>().other = &tpl;
    std::vector<eng::Node*> made;
    // Reserved once, and clear() keeps the capacity, so the vector never reallocates while timed.
    made.reserve(10000);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) made.push_back(&tw.world->instantiate(tpl));
        for (eng::Node* n : made) tw.world->destroy(*n);
        made.clear();
        tw.step();
    }
    // An item is a whole instance: an iteration counts 10000 of them, which is 50000 nodes.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_InstanceAndDestroy5NodeTemplate)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
