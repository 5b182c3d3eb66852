/*
 * Checks that a picture drawn with its clear texels recorded gives the same pixels as a full draw,
 * and that the parts behind this hold on their own. ring_picture() supplies the image and
 * keep_clear_texels() builds the table; the drawing test renders one quad with and without the
 * table over identical backgrounds. Further tests hold the table's answers against the sampler,
 * repeated_sum() against a plain loop of additions, and settle when an image has a table at all.
 */
#include "engine/render/clear_texels.h"

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/render/draw2d.h"
#include "engine/render/pixel_ops.h"
#include "engine/render/repeated_sum.h"

namespace eng {
namespace {

// A ring, clear outside and in its hole, whose clear texels still carry colour; a few clear
// specks in the ring and one opaque speck in the hole.
Image ring_picture() {
    constexpr int kW = 24, kH = 20;
    Image img(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Distance from the middle of the 24 by 20 picture, which falls between texels.
            const float r = std::hypot(static_cast<float>(x) - 11.5f, static_cast<float>(y) - 9.5f);
            // The remainder test punches the specks: (18, 13) lies in the ring at a distance of
            // about 7.4, but 18 * 7 + 13 * 3 = 165 is a multiple of 11, so it is clear.
            const bool in_ring = r > 4.0f && r < 9.0f && (x * 7 + y * 3) % 11 != 0;
            // Inside the ring alpha runs from 40 to 40 + 215 = 255, so it fits a byte and is not
            // zero by accident.
            const auto a = static_cast<std::uint8_t>(in_ring ? 40 + (x * 37 + y * 11) % 216 : 0);
            img.at(x, y) = {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(12 * y), 90, a};
        }
    // About 0.7 from the middle, so well inside the hole: a lone texel that must not be passed
    // over with its clear neighbours.
    img.at(11, 9).a = 255;
    return img;
}

// Depends on the coordinates alone, so two framebuffers of one size start out identical. The
// varied colours and alphas expose a wrongly skipped pixel that a flat background could hide.
void noisy(Framebuffer& fb) {
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) {
            const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
            fb.color().at(x, y) = {static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(h >> 8),
                                   static_cast<std::uint8_t>(h >> 16), static_cast<std::uint8_t>(h >> 24)};
        }
}

// Takes half edges, so the quad is twice as long each way. Centre (20.3, 17.6) with halves (12, 0)
// and (0, 10) spans (8.3, 7.6) to (32.3, 27.6), which is 24 by 20: one pixel to a texel of the
// ring picture.
Quad turned(Vec2 centre, Vec2 half_x, Vec2 half_y) {
    return {centre - half_x - half_y, centre + half_x - half_y, centre + half_x + half_y, centre - half_x + half_y};
}

struct Placement {
    std::string name;
    Quad corners;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

struct Case {
    Filter filter;
    Blend blend;
    Color tint;
    Placement placement;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.placement.name; }

class ClearTexelsDrawing : public testing::TestWithParam<Case> {};

// Passing over clear texels must leave every pixel as a full draw leaves it.
TEST_P(ClearTexelsDrawing, MatchesTheFullDraw) {
    const Case& c = GetParam();
    const Image full = ring_picture();
    Image skipping = full;
    skipping.keep_clear_texels();
    // Together with the next check this makes sure that a table is in play on one side only;
    // otherwise the test would compare two draws of the same kind.
    ASSERT_NE(skipping.clear_texels(), nullptr);
    ASSERT_EQ(full.clear_texels(), nullptr);
    Framebuffer expected(64, 56), drawn(64, 56);
    noisy(expected);
    noisy(drawn);
    Triangles2d with_full, with_skipping;
    add_image(with_full, full, c.placement.corners, c.tint, c.filter, c.placement.uv);
    add_image(with_skipping, skipping, c.placement.corners, c.tint, c.filter, c.placement.uv);
    // add_image() is given no blend mode, so it is set on the finished triangles.
    for (Triangles2d* list : {&with_full, &with_skipping})
        for (Triangle2d& t : *list) t.state.blend = c.blend;
    draw_triangles(expected, with_full, 0, expected.height());
    // In bands, as the frame draws it.
    for (int row = 0; row < drawn.height(); row += 9) draw_triangles(drawn, with_skipping, row, row + 9);
    // Equality is exact, with no tolerance. The last band ran from row 54 to 63, past the 56 rows
    // of the frame.
    EXPECT_EQ(drawn.color(), expected.color());
}

// Two filters, two blends, two tints and five placements make 40 cases.
std::vector<Case> cases() {
    const Color white{1, 1, 1, 1}, tinted{0.4f, 0.9f, 0.6f, 0.7f};
    const float turn = 0.52f;
    // Unit vectors at right angles, so the "turned" placement is a rotated rectangle and not a
    // skewed one.
    const Vec2 along{std::cos(turn), std::sin(turn)}, across{-std::sin(turn), std::cos(turn)};
    const Placement placements[] = {
        {"one_to_one", turned({20.3f, 17.6f}, {12, 0}, {0, 10})},
        {"enlarged", turned({31.7f, 27.2f}, {30.5f, 0}, {0, 26.1f})},
        {"shrunk", turned({14.2f, 12.9f}, {7.3f, 0}, {0, 6.1f})},
        {"turned", turned({32.0f, 28.0f}, along * 22.0f, across * 18.0f)},
        {"part", turned({30.0f, 26.0f}, {25, 0}, {0, 20}), Rect{0.2f, 0.3f, 0.6f, 0.5f}},
    };
    std::vector<Case> out;
    for (const Filter f : {Filter::nearest, Filter::bilinear})
        for (const Blend b : {Blend::alpha, Blend::add})
            for (const Color& t : {white, tinted})
                for (const Placement& p : placements) out.push_back({f, b, t, p});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Placements, ClearTexelsDrawing, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& param_info) {
                             // Names must be unique. A tint is told from white by its alpha alone,
                             // so another tint with alpha 1 would clash with the white cases.
                             const Case& c = param_info.param;
                             return std::string(c.filter == Filter::nearest ? "nearest_" : "bilinear_") +
                                    (c.blend == Blend::alpha ? "alpha_" : "add_") +
                                    (c.tint.a < 1.0f ? "tinted_" : "white_") + c.placement.name;
                         });

// Where the table says a sample is clear, the sampler reads alpha 0; inside clear areas it says so.
TEST(ClearTexels, SaysClearOnlyWhereTheSampleIs) {
    Image img = ring_picture();
    img.keep_clear_texels();
    const ClearTexels& clear = *img.clear_texels();
    const detail::Texels tex{img.data(), img.width(), img.height()};
    for (const Filter f : {Filter::nearest, Filter::bilinear}) {
        int said_clear = 0;
        // Twenty samples to a texel each way, running from -0.05 to 1.05 in v and slightly past
        // both ends in u, so reads beyond the edges are covered too.
        for (int j = -20; j <= 420; ++j)
            for (int i = -20; i <= 500; ++i) {
                const float u = static_cast<float>(i) / 480.0f, v = static_cast<float>(j) / 400.0f;
                const detail::TexelRows rows = detail::texel_rows(tex, v, f);
                // The check goes one way: the table may miss a clear sample, which costs time
                // only, but must not call a visible one clear.
                if (!clear.sample_clear(img.data(), rows.top, rows.bottom, img.width(), u, f)) continue;
                ++said_clear;
                ASSERT_EQ(detail::alpha(detail::sample_rows(rows, img.width(), u, f)), 0u) << u << " " << v;
            }
        // The corners and the hole: well over a quarter of the samples.
        EXPECT_GT(said_clear, 441 * 521 / 4) << (f == Filter::nearest ? "nearest" : "bilinear");
    }
    // Row 0 is at least 9.5 from the centre, outside the ring's radius of 9. Row 9 crosses the
    // ring and holds the opaque speck.
    EXPECT_TRUE(clear.row_clear(0));
    EXPECT_FALSE(clear.row_clear(9));
}

// Passing over pixels leaves u exactly where stepping would: across binades, at ties, near 0.
TEST(RepeatedSum, MatchesOneAdditionAfterAnother) {
    // Rounding at each addition is what a plain start + count * step would lose. Doubles at 0.5
    // are 2^-53 apart, so adding 2^-54 is a tie that rounds back to 0.5 each time, while 3 * 2^-54
    // rounds to a whole 2^-52 each time. The start of 1e-310 is subnormal.
    const struct {
        double start, step;
    } fixed[] = {{0.25, 0.1},
                 {0.4999, 0.0013},
                 {1e-310, 1e-3},
                 {-0.3, 0.01},
                 {0.75, 0.0},
                 {0.5, std::ldexp(1.0, -54)},
                 {0.5, 3 * std::ldexp(1.0, -54)},
                 {0.3, -0.001}};
    auto check = [](double start, double step, int count) {
        double stepped = start;
        for (int i = 0; i < count; ++i) stepped += step;
        // Compares exactly. A failure leaves the lambda alone, and the loops below go on.
        ASSERT_EQ(repeated_sum(start, step, count), stepped) << start << " " << step << " " << count;
    };
    for (const auto& f : fixed)
        for (const int count : {0, 1, 2, 7, 300, 5000}) check(f.start, f.step, count);
    // A fixed seed gives the same 20000 cases on each run.
    std::uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // The shift leaves 53 bits, as many as a double holds exactly, and dividing by 2^53 puts
        // the result in [0, 1).
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < 20000; ++i) {
        // Starts lie from -0.1 up to 1.1, so both ends of the 0 to 1 range get crossed.
        // Multiplying two draws favours small steps.
        const double start = next() * 1.2 - 0.1, step = next() * next() * 0.02;
        check(start, step, static_cast<int>(next() * 400.0));
    }
}

TEST(ClearTexels, KeptOnlyForFinishedPicturesWorthIt) {
    Image ring = ring_picture();
    ring.keep_clear_texels();
    EXPECT_NE(ring.clear_texels(), nullptr);
    // A copy may be written to, and a fill changes every texel.
    const Image copy = ring;
    EXPECT_EQ(copy.clear_texels(), nullptr);
    EXPECT_EQ(copy, ring);
    Image assigned;
    assigned = ring;
    EXPECT_EQ(assigned.clear_texels(), nullptr);
    // Unlike a copy, a move takes the table along with the texels.
    const Image moved = std::move(ring);
    EXPECT_NE(moved.clear_texels(), nullptr);
    Image filled = moved;
    filled.keep_clear_texels();
    // This fill leaves the whole picture clear, yet the table still goes: it described the earlier
    // texels.
    filled.fill({1, 2, 3, 0});
    EXPECT_EQ(filled.clear_texels(), nullptr);
    // Mostly opaque: the test a pixel would cost more than it saves.
    Image opaque(16, 16, {9, 9, 9, 255});
    // One clear texel out of 256, too few for a table to be kept.
    opaque.at(3, 3).a = 0;
    opaque.keep_clear_texels();
    EXPECT_EQ(opaque.clear_texels(), nullptr);
}

}  // namespace
}  // namespace eng
