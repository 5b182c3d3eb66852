// Laying a textured ground over a whole 1080x1920 frame: straight down as the chase sees it, and
// at a slant to the horizon as the bird scene does.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/textured_plane.h"

namespace eng {
namespace {

constexpr int kW = 1080, kH = 1920;

// A 512 px tile of hashed colours: no two neighbouring texels alike, as in the painted grounds.
Image noise_tile() {
    Image img(512, 512);
    std::uint32_t h = 12345;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            h = h * 1664525u + 1013904223u;
            img.at(x, y) = {static_cast<std::uint8_t>(h >> 24), static_cast<std::uint8_t>(h >> 16),
                            static_cast<std::uint8_t>(h >> 8), 255};
        }
    return img;
}

void lay(benchmark::State& state, Vec3 eye, Vec3 target, Vec3 up, float side) {
    const Image tile = noise_tile();
    MipChain mips;
    mips.use(tile);
    TexturedPlane plane;
    const glm::mat4 proj = glm::perspective(glm::radians(60.0f), static_cast<float>(kW) / kH, 0.3f, 1000.0f);
    plane.view_proj = proj * glm::lookAt(eye, target, up);
    plane.linear = glm::mat3(side, 0, 0, 0, 1, 0, 0, 0, side);
    plane.tint = {0.9f, 0.95f, 0.8f, 1.0f};
    Framebuffer fb(kW, kH);
    for (auto _ : state) {
        draw_textured_plane(fb, plane, mips);
        benchmark::DoNotOptimize(fb.color().data());
    }
}

void BM_GroundFromAbove(benchmark::State& state) { lay(state, {0, 40, 0}, {0, 0, 0}, {0, 0, 1}, 4.0f); }
void BM_GroundToTheHorizon(benchmark::State& state) { lay(state, {0, 8, -10}, {0, 0, 0}, {0, 1, 0}, 40.0f); }

BENCHMARK(BM_GroundFromAbove)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GroundToTheHorizon)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace eng
