/*
 * Checks a coarse per-tile depth bound that lets a triangle be skipped when everything under it is
 * already nearer. The first test works on a tiny frame by hand: reset ties the tiles to a
 * framebuffer and a band of rows, take reads the depths under a box, and hides answers from what
 * was taken. The second draws the same random triangles into two framebuffers, one with the tiles
 * and one without, and demands equal colour and depth. Each take has to follow the drawing it is
 * meant to record.
 */
#include "engine/render/depth_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/rasterizer.h"

namespace eng {
namespace {

TEST(DepthTiles, HideOnlyWhatLiesStrictlyBehindTilesTaken) {
    Framebuffer fb(40, 24);
    fb.clear({0, 0, 0, 255}, 0.5f);
    DepthTiles tiles;
    tiles.reset(fb, 4, 20);
    EXPECT_FALSE(tiles.hides(0, 4, 39, 19, 1.0f)) << "nothing taken yet";
    tiles.take(9, 5, 20, 10);
    // The next float above 0.5: hidden at this depth but not at 0.5 itself, which pins the
    // comparison as strict.
    const float behind = std::nextafter(0.5f, 1.0f);
    struct Case {
        int x0, y0, x1, y1;
        float z;
        bool hidden;
    };
    // Tiles run 8 columns and 8 rows from the band's first row: the box took columns 8-23, rows 4-11.
    for (const Case& c : std::vector<Case>{{8, 4, 23, 11, behind, true},
                                           {10, 6, 12, 7, 1.0f, true},
                                           {8, 4, 23, 11, 0.5f, false},
                                           {8, 4, 24, 11, 1.0f, false},
                                           {8, 4, 23, 12, 1.0f, false},
                                           {0, 4, 7, 11, 1.0f, false}})
        EXPECT_EQ(tiles.hides(c.x0, c.y0, c.x1, c.y1, c.z), c.hidden) << c.x0 << "," << c.y0 << " " << c.z;
    // A nearer write lowers what a new take finds; the old bound still holds meanwhile.
    fb.depth_row(6)[10] = 0.2f;
    // The tile's farthest depth is still 0.5, whatever single pixel came nearer, so this depth
    // stays hidden.
    EXPECT_TRUE(tiles.hides(8, 4, 15, 11, behind));
    // Now one pixel is farther than the bound. Taking just that pixel rereads its whole tile, so
    // the bound rises to 0.9 and a depth just past 0.5 is no longer hidden.
    fb.depth_row(7)[11] = 0.9f;
    tiles.take(11, 7, 11, 7);
    EXPECT_FALSE(tiles.hides(8, 4, 15, 11, behind));
    EXPECT_TRUE(tiles.hides(8, 4, 15, 11, std::nextafter(0.9f, 1.0f)));
}

// Large near triangles, then small random ones, many sharing exact depths, drawn with and without
// the coarse depth: the same pixels and depth, and the coarse path really skipped triangles.
TEST(DepthTiles, SkippingLeavesEveryPixelAsDrawn) {
    constexpr int kW = 96, kH = 64;
    struct Band {
        int begin, end;
    };
    // The second band starts at row 13, so its tiles do not line up with rows that are multiples
    // of 8.
    for (const Band band : {Band{0, kH}, Band{13, 45}}) {
        Framebuffer plain(kW, kH), coarse(kW, kH);
        plain.clear({0, 0, 0, 255});
        coarse.clear({0, 0, 0, 255});
        DepthTiles tiles;
        tiles.reset(coarse, band.begin, band.end);
        unsigned seed = 12345u;
        // The unsigned seed wraps by definition, so each run draws the same triangles. Its top 24
        // bits over 2^24 fit a float exactly and stay below 1.
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f;
        };
        const float depths[] = {0.25f, 0.5f, std::nextafter(0.5f, 0.0f), std::nextafter(0.5f, 1.0f), 0.75f};
        int skippable = 0;
        for (int i = 0; i < 600; ++i) {
            const bool big = i < 60;
            const float cx = next() * kW, cy = next() * kH, size = big ? 80.0f : 2.0f + next() * 12.0f;
            std::array<ScreenVertex, 3> tri;
            const bool flat = i % 3 == 0;
            const float flat_z = depths[static_cast<int>(next() * 5.0f) % 5];
            for (ScreenVertex& v : tri) {
                v.pos = {cx + (next() - 0.5f) * size, cy + (next() - 0.5f) * size};
                v.depth = big ? 0.1f + next() * 0.3f : (flat ? flat_z : 0.2f + next() * 0.7f);
                v.color = {next(), next(), next(), i % 5 == 0 ? 0.5f : 1.0f};
            }
            DrawState s;
            s.depth_test = true;
            // Every fifth triangle blends without writing depth, so a wrong skip would show in
            // colour alone.
            s.depth_write = i % 5 != 0;
            s.blend = s.depth_write ? Blend::none : Blend::alpha;
            s.row_begin = band.begin;
            s.row_end = band.end;
            draw_triangle(plain, tri, s);
            const int x0 = std::max(0, static_cast<int>(std::min({tri[0].pos.x, tri[1].pos.x, tri[2].pos.x})));
            const int x1 = std::min(kW - 1, static_cast<int>(std::max({tri[0].pos.x, tri[1].pos.x, tri[2].pos.x})));
            const int y0 = std::max(band.begin, static_cast<int>(std::min({tri[0].pos.y, tri[1].pos.y, tri[2].pos.y})));
            const int y1 =
                std::min(band.end - 1, static_cast<int>(std::max({tri[0].pos.y, tri[1].pos.y, tri[2].pos.y})));
            // The nearest corner speaks for the whole triangle: if it is hidden, so is the rest.
            // Boxes that miss the band come out with x0 > x1 or y0 > y1 and are not counted.
            if (x0 <= x1 && y0 <= y1 &&
                tiles.hides(x0, y0, x1, y1, std::min({tri[0].depth, tri[1].depth, tri[2].depth})))
                ++skippable;
            // Set only after the plain draw, which must not see the tiles.
            s.coarse_depth = &tiles;
            draw_triangle(coarse, tri, s);
            if (s.depth_write) tiles.take(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
        }
        // Without this the comparison below could pass with hardly a triangle skipped.
        EXPECT_GT(skippable, 50) << "band " << band.begin;
        ASSERT_EQ(coarse.color(), plain.color()) << "band " << band.begin;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) ASSERT_EQ(coarse.depth_at(x, y), plain.depth_at(x, y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace eng
