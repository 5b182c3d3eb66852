/*
 * Times the software renderer at 1080x1920 in separate pieces: filling triangles, clearing,
 * drawing UI images, and encoding or writing a PNG. The input is built from loop indices alone, so
 * each run draws the same shapes and its figures can be compared with earlier ones. The triangle
 * benchmarks share run_triangles, which clears outside the timed part, while BM_ClearQuadsWritePng
 * times clearing, drawing and file output together.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/draw2d.h"
#include "engine/render/png_writer.h"
#include "engine/render/rasterizer.h"

namespace eng {
namespace {

constexpr int kW = 1080, kH = 1920;
constexpr Rgba8 kSky{120, 170, 230, 255};

// 200 right triangles with 150 px legs spread over the portrait frame, in several colours.
std::vector<std::array<ScreenVertex, 3>> screen_triangles(bool smooth) {
    std::vector<std::array<ScreenVertex, 3>> tris;
    for (int i = 0; i < 200; ++i) {
        // The modulus leaves room for the 150 px legs, so no triangle crosses the frame's edge.
        // For i = 3, x is 1191 % 930 = 261 and y is 2193 % 1770 = 423.
        const float x = static_cast<float>((i * 397) % (kW - 150));
        const float y = static_cast<float>((i * 731) % (kH - 150));
        // 37 and 100 share no factor, so the first hundred triangles get a hundred different
        // depths from 0 to 0.99 in mixed order, and the second hundred repeat them.
        const float depth = static_cast<float>((i * 37) % 100) / 100.0f;
        const Color c{0.2f + 0.003f * static_cast<float>(i), 0.5f, 0.8f, 1.0f};
        const Color c1 = smooth ? Color{0.9f, 0.1f, 0.3f, 1.0f} : c;
        const Color c2 = smooth ? Color{0.1f, 0.9f, 0.2f, 1.0f} : c;
        tris.push_back({ScreenVertex{{x, y}, depth, c, {0, 0}}, ScreenVertex{{x + 150, y}, depth, c1, {1, 0}},
                        ScreenVertex{{x, y + 150}, depth, c2, {0, 1}}});
    }
    return tris;
}

// The same triangles lifted into clip space at varying w, so the perspective path runs.
std::vector<std::array<ClipVertex, 3>> clip_triangles(bool smooth) {
    std::vector<std::array<ClipVertex, 3>> out;
    int k = 0;
    for (const auto& tri : screen_triangles(smooth)) {
        std::array<ClipVertex, 3> c;
        for (int i = 0; i < 3; ++i) {
            // k runs on across triangles, so w goes 2, 8, 7, 6, 5, 4, 3 and repeats. The three
            // corners of a triangle therefore always differ in w.
            const float w = 2.0f + static_cast<float>((k++ * 13) % 7);
            const float nx = tri[i].pos.x / kW * 2.0f - 1.0f;
            const float ny = 1.0f - tri[i].pos.y / kH * 2.0f;
            // Multiplying by w cancels the later perspective divide, so the corners land on their
            // old pixels. The first one, pixel (0, 0) at depth 0 with w = 2, becomes (-2, 2, -2,
            // 2).
            c[i] = {{nx * w, ny * w, (tri[i].depth * 2.0f - 1.0f) * w, w}, tri[i].color, tri[i].uv};
        }
        out.push_back(c);
    }
    return out;
}

// Squares are 8 texels wide; the dark ones have alpha 200 and the light ones 255, so blending
// meets both translucent and opaque texels.
Image checker(int size) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            img.at(x, y) = ((x / 8 + y / 8) % 2) ? Rgba8{250, 240, 200, 255} : Rgba8{60, 40, 90, 200};
    return img;
}

DrawState depth_state() {
    DrawState s;
    s.depth_test = true;
    s.depth_write = true;
    return s;
}

// The vertex type in Tris selects the draw_triangle overload, so one loop serves both screen-space
// and clip-space input.
template <class Tris>
void run_triangles(benchmark::State& state, const Tris& tris, const DrawState& s) {
    Framebuffer fb(kW, kH);
    for (auto _ : state) {
        state.PauseTiming();
        fb.clear(kSky);
        state.ResumeTiming();
        for (const auto& t : tris) draw_triangle(fb, t, s);
        benchmark::DoNotOptimize(fb.color().data());
    }
}

void BM_Triangles200Flat(benchmark::State& state) { run_triangles(state, screen_triangles(false), depth_state()); }
void BM_Triangles200SmoothPerspective(benchmark::State& state) {
    run_triangles(state, clip_triangles(true), depth_state());
}
void BM_Triangles200TexturedPerspective(benchmark::State& state) {
    const Image tex = checker(64);
    DrawState s = depth_state();
    // The state keeps only a pointer, so tex must outlive the run_triangles call.
    s.texture = &tex;
    s.filter = Filter::bilinear;
    run_triangles(state, clip_triangles(false), s);
}
void BM_Triangles200AlphaBlended(benchmark::State& state) {
    DrawState s;
    s.blend = Blend::alpha;
    auto tris = screen_triangles(true);
    // The alpha is set on each corner, so it stays 0.6 across the triangle while the colours still
    // vary.
    for (auto& t : tris)
        for (auto& v : t) v.color.a = 0.6f;
    run_triangles(state, tris, s);
}

void BM_Clear(benchmark::State& state) {
    Framebuffer fb(kW, kH);
    for (auto _ : state) {
        fb.clear(kSky);
        benchmark::DoNotOptimize(fb.color().data());
    }
}

// Twenty 300 px UI images, bilinear and alpha-blended, a few of them turned.
void draw_quads(Framebuffer& fb, const Image& tex) {
    for (int i = 0; i < 20; ++i) {
        // Columns start at x 40, 290, 540 and 790, closer together than the 300 px width, so
        // neighbours overlap by 50 px; the last column reaches 1090, past the frame's edge.
        const float x = static_cast<float>(40 + (i % 4) * 250), y = static_cast<float>(60 + (i / 4) * 360);
        // Images 0, 5, 10 and 15 are turned, one in each column. Their sides run (240, 60) and
        // (-60, 240), which makes a tilted square of about 247 px.
        if (i % 5 == 0)
            draw_image(fb, tex, Quad{Vec2{x + 60, y}, Vec2{x + 300, y + 60}, Vec2{x + 240, y + 300}, Vec2{x, y + 240}},
                       {1, 1, 1, 0.9f}, Filter::bilinear);
        else
            draw_image(fb, tex, Rect{x, y, 300, 300}, {1, 0.9f, 0.8f, 1}, Filter::bilinear);
    }
}

void BM_TexturedQuads20(benchmark::State& state) {
    Framebuffer fb(kW, kH);
    const Image tex = checker(128);
    // Cleared once only, so the loop times the images alone and later iterations draw over earlier
    // ones.
    fb.clear(kSky);
    for (auto _ : state) {
        draw_quads(fb, tex);
        benchmark::DoNotOptimize(fb.color().data());
    }
}

// Gives the encoder gradients, edges and blended images to compress, since a plain sky would say
// little about a real frame.
Framebuffer scene_frame() {
    Framebuffer fb(kW, kH);
    fb.clear(kSky);
    for (const auto& t : clip_triangles(true)) draw_triangle(fb, t, depth_state());
    draw_quads(fb, checker(128));
    return fb;
}

void BM_EncodePng(benchmark::State& state) {
    const Framebuffer fb = scene_frame();
    std::size_t bytes = 0;
    // The frame never changes, so the size from the last iteration stands for them all.
    for (auto _ : state) bytes = encode_png(fb.color()).size();
    state.counters["png_bytes"] = static_cast<double>(bytes);
}

void BM_ClearQuadsWritePng(benchmark::State& state) {
    Framebuffer fb(kW, kH);
    const Image tex = checker(128);
    // Every iteration overwrites this one file, and it is removed after the loop.
    const std::string path = (std::filesystem::temp_directory_path() / "pounce_render_bench.png").string();
    for (auto _ : state) {
        fb.clear(kSky);
        draw_quads(fb, tex);
        if (!write_png(fb.color(), path)) state.SkipWithError("write_png failed");
    }
    std::filesystem::remove(path);
}

BENCHMARK(BM_Triangles200Flat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triangles200SmoothPerspective)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triangles200TexturedPerspective)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triangles200AlphaBlended)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexturedQuads20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearQuadsWritePng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eng
