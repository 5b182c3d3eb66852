#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/checksum.h"
#include "engine/render/draw2d.h"
#include "engine/render/png_writer.h"
#include "engine/render/rasterizer.h"

namespace eng {
namespace {

// Screenshots must match byte for byte on every machine and compiler. This frame runs every
// pixel path (flat, smooth, perspective, textured, both filters, every blend, clipping), and its
// checksums were taken on x86-64. A mismatch elsewhere means some platform rounds differently;
// a deliberate change to the rasterizer's maths means taking new checksums.
Framebuffer golden_frame() {
    Framebuffer fb(96, 128);
    fb.clear({20, 30, 40, 255});
    Image tex(5, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            tex.at(x, y) = {static_cast<std::uint8_t>(50 * x), static_cast<std::uint8_t>(36 * y), 90,
                            static_cast<std::uint8_t>(120 + 20 * x)};
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(70.0f), 0.75f, 0.2f, 50.0f);
    auto clip = [&](float x, float y, float z, Color c, Vec2 uv) {
        return ClipVertex{proj * glm::vec4(x, y, z, 1), c, uv};
    };
    DrawState depth;
    depth.depth_test = depth.depth_write = true;
    // A floor through the near plane with smooth colour, and a textured wall in perspective.
    const Color c0{0.9f, 0.2f, 0.1f, 1}, c1{0.1f, 0.8f, 0.3f, 1}, c2{0.2f, 0.3f, 0.9f, 1};
    draw_triangle(fb, {clip(-4, -1, -1, c0, {0, 0}), clip(4, -1, -1, c1, {1, 0}), clip(0, -1, 12, c2, {0.5f, 1})},
                  depth);
    DrawState textured = depth;
    textured.texture = &tex;
    textured.filter = Filter::bilinear;
    const Color white{1, 1, 1, 1};
    draw_triangle(fb, {clip(-2, -1, 3, white, {0, 1}), clip(1, -1, 7, white, {1, 1}), clip(1, 2, 7, white, {1, 0})},
                  textured);
    textured.filter = Filter::nearest;
    textured.blend = Blend::alpha;
    draw_triangle(fb, {clip(-2, -1, 3, c1, {0, 1}), clip(1, 2, 7, c1, {1, 0}), clip(-2, 2, 3, c1, {0, 0})}, textured);
    DrawState add;
    add.blend = Blend::add;
    draw_triangle(fb,
                  {ScreenVertex{{10.3f, 90.7f}, 0, {0.5f, 0.1f, 0.9f, 0.7f}, {0, 0}},
                   ScreenVertex{{80.1f, 100.2f}, 0, {0.1f, 0.9f, 0.2f, 0.4f}, {0, 0}},
                   ScreenVertex{{30.6f, 127.9f}, 0, {0.9f, 0.9f, 0.1f, 1.0f}, {0, 0}}},
                  add);
    fill_rect(fb, {5.5f, 4.25f, 40, 20}, {1, 1, 0.5f, 0.35f});
    draw_image(fb, tex, Quad{Vec2{60, 10}, Vec2{90, 20}, Vec2{80, 50}, Vec2{50, 40}}, {0.8f, 0.9f, 1, 0.9f},
               Filter::bilinear);
    return fb;
}

TEST(GoldenFrame, MatchesTheRecordedChecksums) {
    const Framebuffer fb = golden_frame();
    const auto* colour = reinterpret_cast<const std::uint8_t*>(fb.color().data());
    std::vector<std::uint8_t> depth;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) {
            std::uint8_t bytes[4];
            const float d = fb.depth_at(x, y);
            std::memcpy(bytes, &d, 4);
            depth.insert(depth.end(), bytes, bytes + 4);
        }
    EXPECT_EQ(crc32(std::span(colour, static_cast<std::size_t>(fb.width() * fb.height() * 4))), 777255161u);
    EXPECT_EQ(crc32(depth), 2183971523u);
    EXPECT_EQ(crc32(encode_png(fb.color())), 2575511427u);
}

}  // namespace
}  // namespace eng
