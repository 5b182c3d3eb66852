/*
 * Draws small scenes with draw_triangle and inspects the framebuffer for coverage, culling, depth,
 * near clipping and perspective. Vertices enter either already on the screen as ScreenVertex or
 * before the perspective divide as ClipVertex. Most coverage checks add one to red for each draw,
 * so a pixel's red value says how often it was hit; this needs a framebuffer cleared to black
 * first. The depth order and texture tests use real colours instead and compare pixels or whole
 * images.
 */
#include "engine/render/rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/math.h"

namespace eng {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
// Each additive draw raises red by one: red counts how often a pixel was drawn.
constexpr Color kOneCount{1.0f / 255.0f, 0.0f, 0.0f, 1.0f};

// Additive blending makes both kinds of error visible: a gap reads 0 and an overlap 2, where
// overwriting would hide the second draw.
DrawState counting() {
    DrawState s;
    s.blend = Blend::add;
    return s;
}

// By default a vertex carries the counting colour, so tests of coverage need to give just a
// position.
ScreenVertex sv(float x, float y, float depth = 0.0f, Color c = kOneCount) { return {{x, y}, depth, c, {0, 0}}; }

// Valid for a frame cleared to kBlack and drawn with kOneCount; the channel has eight bits, so
// counts beyond 255 cannot be told apart.
int count_at(const Framebuffer& fb, int x, int y) { return fb.color().at(x, y).r; }

// A mesh of jittered grid points, border points well outside the frame: it covers every pixel.
// The jitter (and snapping) stays small enough that every cell remains convex, so nothing folds.
// Snapping to half pixels puts many vertices on pixel centres and edges through them.
std::vector<std::array<ScreenVertex, 3>> jittered_mesh(int w, int h, int cells, float outside, bool snap,
                                                       unsigned seed) {
    std::vector<Vec2> pts;
    unsigned state = seed;
    auto jitter = [&] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give a value from 0 up to but not including 1,
        // so the jitter lies between -0.15 and 0.15 of a cell. Half the range, 8388608, gives no
        // shift.
        return (static_cast<float>(state >> 8) / 16777216.0f - 0.5f) * 0.3f;
    };
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            // A border point is not jittered across its border but still slides along it, except
            // at the corners, so the mesh's outline stays a straight rectangle.
            const bool border_x = i == 0 || i == cells;
            const bool border_y = j == 0 || j == cells;
            float x = (static_cast<float>(i) + (border_x ? 0.0f : jitter())) * w / cells;
            float y = (static_cast<float>(j) + (border_y ? 0.0f : jitter())) * h / cells;
            if (snap) {
                // Rounds to the nearest half: 3.3 doubles to 6.6, rounds to 7 and becomes 3.5.
                x = std::round(x * 2.0f) / 2.0f;
                y = std::round(y * 2.0f) / 2.0f;
            }
            // Set after the snapping, so the border keeps the exact distance asked for.
            if (i == 0) x = -outside;
            if (i == cells) x = w + outside;
            if (j == 0) y = -outside;
            if (j == cells) y = h + outside;
            pts.push_back({x, y});
        }
    std::vector<std::array<ScreenVertex, 3>> tris;
    // Points are stored row by row with cells + 1 in a row: with 4 cells, point (2, 1) is at 1 * 5
    // + 2 = 7.
    auto at = [&](int i, int j) { return pts[static_cast<std::size_t>(j * (cells + 1) + i)]; };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const Vec2 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            // Alternate winding and diagonal so both orientations and every edge direction occur.
            if ((i + j) % 2 == 0) {
                // This pair has opposite windings, a-b-c clockwise and a-d-c counter-clockwise, so
                // both run the shared diagonal from c to a. A fill rule that looked at edge
                // direction without allowing for winding would draw the pixels on it twice or not
                // at all.
                tris.push_back({sv(a.x, a.y), sv(b.x, b.y), sv(c.x, c.y)});
                tris.push_back({sv(a.x, a.y), sv(d.x, d.y), sv(c.x, c.y)});
            } else {
                // Here both triangles turn clockwise and run the b-d diagonal in opposite
                // directions.
                tris.push_back({sv(b.x, b.y), sv(d.x, d.y), sv(a.x, a.y)});
                tris.push_back({sv(b.x, b.y), sv(c.x, c.y), sv(d.x, d.y)});
            }
        }
    return tris;
}

struct MeshCase {
    const char* name;
    // Cells along each side, so the mesh has 2 * cells * cells triangles: 1058 for 23.
    int cells;
    float outside;  // how far the border vertices lie beyond the frame, in pixels
    bool snap;
    unsigned seed;
};

class SharedEdges : public testing::TestWithParam<MeshCase> {};

TEST_P(SharedEdges, EveryPixelIsDrawnExactlyOnce) {
    const MeshCase c = GetParam();
    // Both sides are prime, so apart from the single quad no mesh here divides the frame into
    // cells of whole pixels.
    Framebuffer fb(97, 61);
    fb.clear(kBlack);
    for (const auto& tri : jittered_mesh(fb.width(), fb.height(), c.cells, c.outside, c.snap, c.seed))
        draw_triangle(fb, tri, counting());
    // ASSERT stops at the first bad pixel, so one broken edge does not flood the log.
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) ASSERT_EQ(count_at(fb, x, y), 1) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Meshes, SharedEdges,
                         testing::Values(MeshCase{"OneQuad", 1, 0.0f, false, 1}, MeshCase{"Coarse", 4, 3.0f, false, 2},
                                         MeshCase{"HalfPixelGrid", 9, 0.5f, true, 3},
                                         MeshCase{"Fine", 23, 7.0f, false, 4},
                                         MeshCase{"FineHalfPixelGrid", 31, 2.0f, true, 6},
                                         // Far beyond the guard band: clipped, never overflowing.
                                         MeshCase{"HugeBorder", 5, 1e9f, false, 5}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SharedEdges, PixelCentresOnEdgesFollowTheTopLeftRule) {
    // A 4x4 square on pixel boundaries, split either way: exactly its 16 pixels, each once.
    for (bool other_diagonal : {false, true}) {
        Framebuffer fb(8, 8);
        fb.clear(kBlack);
        // Pixel centres lie at half coordinates, so all four sides pass through centres and the
        // fill rule alone decides who owns them.
        const ScreenVertex a = sv(2.5f, 2.5f), b = sv(6.5f, 2.5f), c = sv(6.5f, 6.5f), d = sv(2.5f, 6.5f);
        if (other_diagonal) {
            draw_triangle(fb, {a, b, d}, counting());
            draw_triangle(fb, {b, c, d}, counting());
        } else {
            draw_triangle(fb, {a, b, c}, counting());
            draw_triangle(fb, {a, c, d}, counting());
        }
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Column 2 has its centre at 2.5 on the left side and is in; column 6 has its
                // centre at 6.5 on the right side and is out. Rows follow the same pattern, which
                // leaves 4 by 4 pixels.
                const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
                EXPECT_EQ(count_at(fb, x, y), inside ? 1 : 0) << x << "," << y;
            }
    }
}

TEST(Rasterizer, SkipsWhatCannotBeDrawn) {
    Framebuffer fb(8, 8);
    fb.clear(kBlack);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    draw_triangle(fb, {sv(0, 0), sv(8, 0), sv(nan, 8)}, counting());
    draw_triangle(fb, {sv(0, 0), sv(inf, 0), sv(0, 8)}, counting());
    // The positions are fine here and the NaN sits in a colour, so checking coordinates alone
    // would not be enough.
    draw_triangle(fb, {sv(0, 0), sv(8, 0), sv(0, 8, 0, {nan, 0, 0, 1})}, counting());
    const ClipVertex c0{{-1, -1, 0, 1}, kOneCount, {0, 0}}, c1{{1, -1, 0, 1}, kOneCount, {0, 0}};
    // A NaN w defeats plain comparisons, since each ordered comparison with it is false; a clipper
    // that rejects on "less than" would let this vertex through.
    draw_triangle(fb, {c0, c1, ClipVertex{{0, 1, 0, nan}, kOneCount, {0, 0}}}, counting());
    const Image no_texels;
    DrawState textured = counting();
    // The pointer is not null but the image has no pixels, so there is nothing to sample.
    textured.texture = &no_texels;
    draw_triangle(fb, {sv(0, 0), sv(8, 0), sv(0, 8)}, textured);
    // Compares the whole image, so a single stray pixel from the draws above fails the test.
    EXPECT_EQ(fb.color(), Image(8, 8, kBlack));
}

struct CullCase {
    const char* name;
    // Names the winding that is dropped, not the one that is kept.
    Cull cull;
    bool clockwise_on_screen;
    bool drawn;
};

class Culling : public testing::TestWithParam<CullCase> {};

TEST_P(Culling, DropsTheChosenWinding) {
    const CullCase c = GetParam();
    Framebuffer fb(8, 8);
    fb.clear(kBlack);
    DrawState s = counting();
    s.cull = c.cull;
    // y grows downward, so top-left, top-right, bottom-left turns clockwise for the viewer.
    const ScreenVertex tl = sv(0, 0), tr = sv(8, 0), bl = sv(0, 8);
    if (c.clockwise_on_screen)
        draw_triangle(fb, {tl, tr, bl}, s);
    else
        draw_triangle(fb, {tl, bl, tr}, s);
    // The centre (1.5, 1.5) is well inside the triangle, whose long side is x + y = 8, so edge
    // rules play no part. Both vertex orders cover the same area and differ just in winding.
    EXPECT_EQ(count_at(fb, 1, 1), c.drawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windings, Culling,
    testing::Values(CullCase{"NoneKeepsClockwise", Cull::none, true, true},
                    CullCase{"NoneKeepsCounterClockwise", Cull::none, false, true},
                    CullCase{"ClockwiseDropsClockwise", Cull::clockwise, true, false},
                    CullCase{"ClockwiseKeepsCounterClockwise", Cull::clockwise, false, true},
                    CullCase{"CounterClockwiseKeepsClockwise", Cull::counter_clockwise, true, true},
                    CullCase{"CounterClockwiseDropsCounterClockwise", Cull::counter_clockwise, false, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Overlapping and interpenetrating triangles in several colours and depths.
std::vector<std::array<ScreenVertex, 3>> overlapping_scene() {
    std::vector<std::array<ScreenVertex, 3>> tris;
    for (int i = 0; i < 12; ++i) {
        const float f = static_cast<float>(i);
        // Over the twelve triangles red climbs from 0.1 to 0.87 and green falls from 1 to 0.12, so
        // no channel leaves the range 0 to 1 and the colours stay distinct.
        const Color col{0.1f + 0.07f * f, 1.0f - 0.08f * f, 0.5f, 1.0f};
        // The later triangles reach past the right edge of the 80-pixel frame: the last starts at
        // x = 59 and extends to 99.
        const float x = 4.0f + 5.0f * f, y = 3.0f + 3.0f * static_cast<float>(i % 5);
        // Depth varies across each triangle, so neighbours cross inside their overlap.
        tris.push_back({sv(x, y, 0.2f + 0.05f * f, col), sv(x + 40.0f, y + 7.0f, 0.9f - 0.06f * f, col),
                        sv(x + 11.0f, y + 35.0f, 0.5f, col)});
    }
    return tris;
}

// Renders the same opaque triangles in three orders and demands identical images. This needs a
// scene in which different colours never tie for the nearest depth at a pixel, as a tie would be
// settled by the order.
TEST(DepthTest, ImageDoesNotDependOnDrawOrder) {
    DrawState s;
    s.depth_test = true;
    s.depth_write = true;
    auto render = [&](const std::vector<std::size_t>& order) {
        Framebuffer fb(80, 60);
        fb.clear(kBlack);
        const auto tris = overlapping_scene();
        for (std::size_t i : order) draw_triangle(fb, tris[i], s);
        return fb.color();
    };
    // Each order must hold every index of the scene once; when the scene grows, this size and the
    // shuffled list have to follow.
    std::vector<std::size_t> forward(12);
    for (std::size_t i = 0; i < forward.size(); ++i) forward[i] = i;
    std::vector<std::size_t> backward(forward.rbegin(), forward.rend());
    const std::vector<std::size_t> shuffled = {5, 0, 11, 3, 8, 1, 10, 6, 2, 9, 4, 7};
    const Image reference = render(forward);
    EXPECT_EQ(render(backward), reference);
    EXPECT_EQ(render(shuffled), reference);

    // Near drawn after far wins; far drawn after near loses.
    Framebuffer fb(8, 8);
    fb.clear(kBlack);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Smaller depth is nearer. Green at 0.7 must be rejected without touching the depth buffer,
    // which keeps red's 0.5.
    draw_triangle(fb, {sv(0, 0, 0.5f, red), sv(8, 0, 0.5f, red), sv(0, 8, 0.5f, red)}, s);
    draw_triangle(fb, {sv(0, 0, 0.7f, green), sv(8, 0, 0.7f, green), sv(0, 8, 0.7f, green)}, s);
    EXPECT_EQ(fb.color().at(1, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(fb.depth_at(1, 1), 0.5f);
}

class NearPlane : public testing::Test {
protected:
    static constexpr int kW = 90, kH = 160;
    static constexpr float kNear = 0.3f;
    // Left-handed, so the camera looks along +Z, with depth from -1 to 1 after the divide; the
    // framebuffer's depths are expected in 0 to 1.
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), float(kW) / float(kH), kNear, 1000.0f);

    // Leaves the divide by w undone. For this projection w is the distance ahead of the eye,
    // negative behind it, and after a divide that sign would be lost to the clipper.
    ClipVertex clip(const glm::mat4& view, glm::vec3 p) const {
        return ClipVertex{proj * view * glm::vec4(p, 1), kOneCount, {0, 0}};
    }

    static DrawState depth_counting() {
        DrawState s = counting();
        s.depth_test = true;
        s.depth_write = true;
        return s;
    }

    // A camera 1 unit above a large ground quad, looking level along +Z: half of the quad lies
    // behind it, and its near corners project to garbage unless the quad is clipped.
    std::array<std::array<ClipVertex, 3>, 2> ground(float pitch_degrees) const {
        // The right-hand factor acts first: the world drops by 1, which puts the eye 1 above the
        // ground, and then turns about the eye. Swapped, the drop would follow the tilted axes.
        const glm::mat4 view = glm::rotate(glm::mat4(1.0f), glm::radians(pitch_degrees), glm::vec3(1, 0, 0)) *
                               glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0));
        const ClipVertex a = clip(view, {-500, 0, -500}), b = clip(view, {500, 0, -500}), c = clip(view, {500, 0, 500}),
                         d = clip(view, {-500, 0, 500});
        return {{{a, b, c}, {a, c, d}}};
    }
};

TEST_F(NearPlane, GroundBehindTheCameraIsClippedNotMirroredIntoTheSky) {
    // Both tilts stay within the 30 degrees of view on either side of the axis, so the horizon
    // remains on screen: 20 moves it about 50 rows down, -10 about 24 rows up.
    for (float pitch : {0.0f, 20.0f, -10.0f}) {
        Framebuffer fb(kW, kH);
        fb.clear(kBlack);
        for (const auto& tri : ground(pitch)) draw_triangle(fb, tri, depth_counting());
        for (int x = 0; x < kW; ++x) {
            // Each column: sky on top, then ground to the bottom edge, every ground pixel once.
            int y = 0;
            while (y < kH && count_at(fb, x, y) == 0) ++y;
            // Without this a column with no ground at all would pass, since the loop below would
            // have no rows to check.
            ASSERT_LT(y, kH) << "pitch " << pitch << " column " << x;
            for (; y < kH; ++y) {
                // A 0 here is a hole below the horizon, a 2 an overlap, for instance along the
                // diagonal the two triangles share.
                ASSERT_EQ(count_at(fb, x, y), 1) << "pitch " << pitch << " at " << x << "," << y;
                ASSERT_GE(fb.depth_at(x, y), 0.0f);
                ASSERT_LE(fb.depth_at(x, y), 1.0f);
            }
        }
        // Looking level, the horizon sits at the middle row.
        if (pitch == 0.0f) {
            // The far edge is 1 down and 500 ahead, which lands 80 / (500 * tan 30°), about 0.28
            // pixels, below the middle. Two rows either way leave room for that.
            EXPECT_EQ(count_at(fb, kW / 2, kH / 2 - 2), 0);
            EXPECT_EQ(count_at(fb, kW / 2, kH / 2 + 2), 1);
        }
    }
}

TEST_F(NearPlane, CutsWhatLiesBetweenTheEyeAndTheNearPlane) {
    const glm::mat4 view(1.0f);
    auto facing_quad = [&](Framebuffer& fb, float z) {
        const ClipVertex a = clip(view, {-5, -5, z}), b = clip(view, {5, -5, z}), c = clip(view, {5, 5, z}),
                         d = clip(view, {-5, 5, z});
        draw_triangle(fb, {a, b, c}, depth_counting());
        draw_triangle(fb, {a, c, d}, depth_counting());
    };
    Framebuffer fb(kW, kH);
    fb.clear(kBlack);
    // At 0.27 the quad lies in front of the eye but before the near plane at 0.3, so nothing may
    // appear. That leaves the frame black and fit for the next draw to count in.
    facing_quad(fb, kNear * 0.9f);
    EXPECT_EQ(fb.color(), Image(kW, kH, kBlack));
    // At 0.33 the view is less than 0.4 units high, so a quad 10 units wide fills the frame right
    // into its corners.
    facing_quad(fb, kNear * 1.1f);
    EXPECT_EQ(count_at(fb, 0, 0), 1);
    EXPECT_EQ(count_at(fb, kW - 1, kH - 1), 1);

    // A floor running from behind the eye through the near plane: only its far part, depths in range.
    Framebuffer floor(kW, kH);
    floor.clear(kBlack);
    // The floor is 0.05 below the eye. The near plane cuts it about 23 rows below the middle, from
    // 0.05 / 0.3 / tan 30° * 80, and its tip at z = 4 lies about 2 rows below.
    draw_triangle(floor, {clip(view, {-1, -0.05f, -1}), clip(view, {1, -0.05f, -1}), clip(view, {0, -0.05f, 4})},
                  depth_counting());
    int covered = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Clipping may split a triangle into pieces, and these must not draw a pixel on their
            // seam twice.
            ASSERT_LE(count_at(floor, x, y), 1);
            if (count_at(floor, x, y) == 0) continue;
            ++covered;
            ASSERT_GE(floor.depth_at(x, y), 0.0f);
            ASSERT_LE(floor.depth_at(x, y), 1.0f);
        }
    // Guards against an empty frame, which would pass every check in the loop.
    EXPECT_GT(covered, 100);
}

TEST(Perspective, TextureFollowsTheSurfaceNotTheScreen) {
    // Eight columns of distinct colours on a quad receding from the camera.
    Image texture(8, 1);
    for (int i = 0; i < 8; ++i) texture.at(i, 0) = {static_cast<std::uint8_t>(30 * i), 0, 0, 255};
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    // White vertices leave the texture's colours unchanged, so pixels can be compared with texels
    // exactly.
    auto clip = [&](glm::vec3 p, Vec2 uv) { return ClipVertex{proj * glm::vec4(p, 1), {1, 1, 1, 1}, uv}; };
    // Left edge near (z = 1), right edge far (z = 6).
    const glm::vec3 p00{-0.5f, -1, 1}, p10{2, -1, 6}, p11{2, 1, 6}, p01{-0.5f, 1, 1};
    Framebuffer fb(200, 200);
    fb.clear(kBlack);
    DrawState s;
    s.texture = &texture;
    draw_triangle(fb, {clip(p00, {0, 1}), clip(p10, {1, 1}), clip(p11, {1, 0})}, s);
    draw_triangle(fb, {clip(p00, {0, 1}), clip(p11, {1, 0}), clip(p01, {0, 0})}, s);
    for (int i = 0; i < 8; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / 8.0f;
        // Steps along the quad in space, lifts the point from the bottom edge to mid-height and
        // then projects it. For column 3, u = 0.4375 gives x = 0.59375 and z = 3.1875, which lands
        // at pixel 132. Interpolating u evenly across the screen would give about 0.82 there and
        // show column 6.
        const glm::vec4 c = proj * glm::vec4(glm::mix(p00, p10, u) + glm::vec3(0, 1, 0), 1);
        const int x = static_cast<int>((c.x / c.w + 1.0f) * 100.0f);
        // Clip space has y upward while rows count downward, hence the flipped sign; the factor
        // 100 is half the frame's side.
        const int y = static_cast<int>((1.0f - c.y / c.w) * 100.0f);
        EXPECT_EQ(fb.color().at(x, y), texture.at(i, 0)) << "column " << i;
    }
}

}  // namespace
}  // namespace eng
