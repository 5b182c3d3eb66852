// Frames as the window draws them, at the window's first size and at a phone's, on 1 to 8 drawing
// threads: the chase play with five creatures, the world moving on between frames (most frames),
// and the fish play's frame where the water's caustics step and the ground is laid again (the
// dearest frame that comes four times a second). CPU is the whole process's (all drawing
// threads), Time the wall clock's: what apps/pounce/desktop/draw_threads weighs when it picks the
// thread count for a frame's size.
#include <benchmark/benchmark.h>

#include "bench/caustic_steps.h"
#include "bench/chase_play.h"
#include "content/pictures/pictures.h"
#include "engine/backend/desktop/font.h"
#include "engine/render/frame_renderer.h"

namespace {

void BM_ChaseFrameOnThreads(benchmark::State& state) {
    bench::ChasePlay play(5);
    play.tw.platform.screen = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const int threads = static_cast<int>(state.range(2));
    play.tw.steps(6 * 60);
    eng::Font font;
    eng::FrameRenderer renderer(&font, content::texture_lookup(), threads);
    renderer.render(*play.tw.world);
    for (auto _ : state) {
        state.PauseTiming();
        play.tw.step();
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.render(*play.tw.world).data());
    }
    state.counters["threads"] = threads;
}

void BM_CausticStepOnThreads(benchmark::State& state) {
    bench::ChasePlay play(5, "Fish");
    play.tw.platform.screen = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const int threads = static_cast<int>(state.range(2));
    play.tw.steps(6 * 60);
    eng::Font font;
    eng::FrameRenderer renderer(&font, content::texture_lookup(), threads);
    bench::render_caustic_steps(state, play, renderer);
    state.counters["threads"] = threads;
}

void window_sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "threads"})
        ->ArgsProduct({{540}, {960}, {1, 2, 4, 8}})
        ->ArgsProduct({{1080}, {1920}, {1, 2, 4, 8}})
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}
BENCHMARK(BM_ChaseFrameOnThreads)->Apply(window_sizes);
BENCHMARK(BM_CausticStepOnThreads)->Apply(window_sizes);

}  // namespace
