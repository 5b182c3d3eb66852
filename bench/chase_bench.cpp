// Frame cost of the chase play: a full field list with mostly destroyed entries, and a crowd.
#include <benchmark/benchmark.h>

#include "bench/chase_play.h"
#include "engine/core/world.h"
#include "game/chase/SceneManager_game1.h"

namespace {

using bench::ChasePlay;

void BM_ChaseFrame5CreaturesLongFieldList(benchmark::State& state) {
    ChasePlay play(5);
    play.tw.steps(6 * 60);
    // The field list only grows during a scene: fill it with entries of objects long gone.
    for (int i = 0; i < 9995; ++i) {
        eng::Node& n = play.tw.world->create("gone");
        Statics::arraylist_objs_in_field.emplace_back(&n);
        play.tw.world->destroy(n);
    }
    play.tw.step();
    for (auto _ : state) play.tw.step();
    state.counters["field_list"] = static_cast<double>(Statics::arraylist_objs_in_field.size());
    state.counters["creatures"] = static_cast<double>(play.tw.world->find_all_with_tag("object").size());
}
BENCHMARK(BM_ChaseFrame5CreaturesLongFieldList)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ChaseFrame1000Crawlers(benchmark::State& state) {
    ChasePlay play(1000);
    // Spawning is one a second; make the crowd at once through the same spawn steps.
    play.tw.platform.clock.time_scale = 1.0f;
    while (play.tw.world->find_all_with_tag("object").size() < 1000) play.tw.step(1.0f);
    play.tw.steps(2);
    for (auto _ : state) play.tw.step();
    state.counters["creatures"] = static_cast<double>(play.tw.world->find_all_with_tag("object").size());
}
BENCHMARK(BM_ChaseFrame1000Crawlers)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
