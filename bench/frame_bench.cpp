// Rendering one frame of the chase play at 1080x1920: five creatures with effects and UI, and a
// crowd of a thousand; beside them a clear of the same frame, the yardstick. Only the render is
// timed; the world stands still between iterations. Times are wall-clock: the frame is drawn on
// several threads.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/caustic_steps.h"
#include "bench/chase_play.h"
#include "content/pictures/pictures.h"
#include "engine/backend/desktop/font.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"

namespace {

using bench::ChasePlay;

void render_frames(benchmark::State& state, ChasePlay& play, int threads = eng::BandPool::default_threads()) {
    eng::Font font;
    eng::FrameRenderer renderer(&font, content::texture_lookup(), threads);
    renderer.render(*play.tw.world);
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render(*play.tw.world).data());
    state.counters["creatures"] = static_cast<double>(play.tw.world->find_all_with_tag("object").size());
    state.counters["effects"] = static_cast<double>(play.tw.world->find_all("click_effect").size() +
                                                    play.tw.world->find_all("hit_effect").size());
    state.counters["threads"] = threads;
    // Bands of the last frame: the rows are shared out by their work.
    state.counters["bands"] = static_cast<double>(renderer.band_edges().size()) - 1.0;
}

void BM_ClearFrame(benchmark::State& state) {
    eng::Framebuffer fb(1080, 1920);
    for (auto _ : state) {
        fb.clear({120, 170, 230, 255});
        benchmark::DoNotOptimize(fb.color().data());
    }
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The memory's floor: memset of the bytes a clear writes, the frame's colour and depth.
void BM_MemsetFrame(benchmark::State& state) {
    eng::Framebuffer fb(1080, 1920);
    const std::size_t pixels = std::size_t{1080} * 1920;
    for (auto _ : state) {
        std::memset(static_cast<void*>(fb.color().data()), 0x5a, pixels * sizeof(eng::Rgba8));
        std::memset(fb.depth_row(0), 0x3f, pixels * sizeof(float));
        benchmark::DoNotOptimize(fb.color().data());
        benchmark::DoNotOptimize(fb.depth_row(0));
    }
}
BENCHMARK(BM_MemsetFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RenderChase5Creatures(benchmark::State& state) {
    ChasePlay play(5);
    play.tw.steps(6 * 60);
    play.touch_for(8, {540, 960});
    render_frames(state, play);
}
BENCHMARK(BM_RenderChase5Creatures)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The same frame on one thread: what the drawing threads gain on so little work.
void BM_RenderChase5CreaturesOneThread(benchmark::State& state) {
    ChasePlay play(5);
    play.tw.steps(6 * 60);
    play.touch_for(8, {540, 960});
    render_frames(state, play, 1);
}
BENCHMARK(BM_RenderChase5CreaturesOneThread)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// A renderer with no kept background: what a scene start or a camera move costs, when the
// ground is laid again.
void BM_RenderChase5CreaturesFreshRenderer(benchmark::State& state) {
    ChasePlay play(5);
    play.tw.steps(6 * 60);
    eng::Font font;
    for (auto _ : state) {
        eng::FrameRenderer renderer(&font, content::texture_lookup());
        benchmark::DoNotOptimize(renderer.render(*play.tw.world).data());
    }
}
BENCHMARK(BM_RenderChase5CreaturesFreshRenderer)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// A frame of the fish play where the water's caustics take their next step.
void BM_RenderFishCausticStep(benchmark::State& state) {
    ChasePlay play(5, "Fish");
    play.tw.steps(6 * 60);
    eng::Font font;
    eng::FrameRenderer renderer(&font, content::texture_lookup());
    bench::render_caustic_steps(state, play, renderer);
}
BENCHMARK(BM_RenderFishCausticStep)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The bird scene's lawn laid again (as at each visit's start), the renderer kept: its near lawn
// lies over the far one.
void BM_RenderBirdLawnLaid(benchmark::State& state) {
    Statics::reset();
    test::TestWorld tw;
    content::register_all(*tw.world);
    tw.world->load_scene("BirdPlay");
    tw.steps(6 * 60);
    eng::Material& far = *tw.world->find("lawn_far")->get<eng::MeshRenderer>()->shared_material();
    eng::Font font;
    eng::FrameRenderer renderer(&font, content::texture_lookup());
    int i = 0;
    for (auto _ : state) {
        far.set_float("_Metallic", (i++ % 2) * 0.01f);
        benchmark::DoNotOptimize(renderer.render(*tw.world).data());
    }
    Statics::reset();
}
BENCHMARK(BM_RenderBirdLawnLaid)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The bird scene while the camera shakes after a touch: every frame sees the lawn turned a little.
void BM_RenderBirdShaken(benchmark::State& state) {
    Statics::reset();
    test::TestWorld tw;
    content::register_all(*tw.world);
    tw.world->load_scene("BirdPlay");
    tw.steps(6 * 60);
    eng::Node& cam = *tw.world->find("MainCamera");
    const eng::Vec3 rest = cam.local_euler();
    eng::Font font;
    eng::FrameRenderer renderer(&font, content::texture_lookup());
    renderer.render(*tw.world);
    // The shake's own range: up to a tenth of a degree about each axis.
    const eng::Vec3 turns[] = {{0.08f, -0.05f, 0.03f}, {-0.06f, 0.07f, -0.09f}, {0.02f, 0.09f, 0.06f}};
    int i = 0;
    for (auto _ : state) {
        cam.set_local_euler(rest + turns[i++ % 3]);
        benchmark::DoNotOptimize(renderer.render(*tw.world).data());
    }
    Statics::reset();
}
BENCHMARK(BM_RenderBirdShaken)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The menu on one thread, as the web page draws it: full-screen translucent panels over a
// picture background. The world moves on between frames, as the menu's paw prints do.
void BM_RenderMenuOneThread(benchmark::State& state) {
    Statics::reset();
    test::TestWorld tw;
    content::register_all(*tw.world);
    tw.world->load_scene("main_ios");
    tw.steps(3 * 60);
    eng::Font font;
    eng::FrameRenderer renderer(&font, content::texture_lookup(), 1);
    renderer.render(*tw.world);
    for (auto _ : state) {
        state.PauseTiming();
        tw.step();
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.render(*tw.world).data());
    }
    Statics::reset();
}
BENCHMARK(BM_RenderMenuOneThread)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Spawning is one a second; make the crowd at once through the same spawn steps.
void make_crowd(ChasePlay& play) {
    for (int i = 0; i < 1000; ++i) play.tw.step(1.0f);
    play.tw.steps(2);
    play.touch_for(8, {540, 960});
}

void BM_RenderChase1000Creatures(benchmark::State& state) {
    ChasePlay play(1000);
    make_crowd(play);
    render_frames(state, play);
}
BENCHMARK(BM_RenderChase1000Creatures)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The same crowd on one thread, as the web page draws it.
void BM_RenderChase1000CreaturesOneThread(benchmark::State& state) {
    ChasePlay play(1000);
    make_crowd(play);
    render_frames(state, play, 1);
}
BENCHMARK(BM_RenderChase1000CreaturesOneThread)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
