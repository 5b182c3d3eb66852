#pragma once
// Frames of the fish play where the water's caustics take their next step (four times a second),
// so the ground is laid again: both frames of the water are painted before timing.
#include <benchmark/benchmark.h>

#include "bench/chase_play.h"
#include "content/pictures/grounds.h"
#include "engine/render/frame_renderer.h"

namespace bench {

inline void render_caustic_steps(benchmark::State& state, ChasePlay& play, eng::FrameRenderer& renderer) {
    eng::Material& water = *play.tw.world->find("bg_ground")->get<eng::MeshRenderer>()->shared_material();
    for (int frame : {1, 0}) {
        water.set_texture(content::water_frame(frame));
        renderer.render(*play.tw.world);
    }
    int frame = 0;
    for (auto _ : state) {
        water.set_texture(content::water_frame(++frame % 2));
        benchmark::DoNotOptimize(renderer.render(*play.tw.world).data());
    }
}

}  // namespace bench
