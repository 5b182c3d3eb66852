/*
 * Checks flat 2D drawing by reading back single pixels of small framebuffers. Rectangle fills are
 * compared with the same shape drawn as two triangles, and images are drawn from sources whose
 * texels can be told apart, so a shifted, flipped or repeated texel shows. Expected colours are
 * worked out by hand in 8-bit steps.
 */
#include "engine/render/draw2d.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Color kWhite{1, 1, 1, 1};

// Red tells the column and green the row: texel (2, 1) is {50, 30, 7, 255}. Starting at 10 keeps
// the first texel from passing for the black background.
Image numbered(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = {static_cast<std::uint8_t>(10 + 20 * x), static_cast<std::uint8_t>(10 + 20 * y), 7, 255};
    return img;
}

TEST(FillRect, CoversTheSamePixelsAsTwoTriangles) {
    // Besides whole pixels, these put edges exactly on pixel centres (1.5 to 4.5), just beside
    // them (0.49 to 6.51 across, 0.51 to 3.49 down), past the frame, with a negative width, and
    // around a single centre (4.4 to 4.6). The test asks only that both ways of drawing agree.
    const Rect rects[] = {{2, 3, 5, 4},     {1.5f, 2.5f, 3, 3}, {0.49f, 0.51f, 6.02f, 2.98f},
                          {-3, -2, 20, 30}, {6, 6, -2, 3},      {4.4f, 4.4f, 0.2f, 0.2f}};
    for (const Rect& r : rects) {
        Framebuffer by_rect(12, 10), by_triangles(12, 10);
        by_rect.clear(kBlack);
        by_triangles.clear(kBlack);
        fill_rect(by_rect, r, kWhite);
        DrawState s;
        const float x1 = r.x + r.width, y1 = r.y + r.height;
        auto v = [](float x, float y) { return ScreenVertex{{x, y}, 0, kWhite, {0, 0}}; };
        draw_triangle(by_triangles, {v(r.x, r.y), v(x1, r.y), v(x1, y1)}, s);
        draw_triangle(by_triangles, {v(r.x, r.y), v(x1, y1), v(r.x, y1)}, s);
        EXPECT_EQ(by_rect.color(), by_triangles.color()) << r.x << " " << r.y << " " << r.width << " " << r.height;
    }
}

TEST(FillRect, BlendsByAlpha) {
    Framebuffer fb(4, 4);
    fb.clear({200, 100, 0, 255});
    // The old colour keeps 127 of 255: 200 gives 99.6, rounded to 100, and 100 gives 49.8, rounded
    // to 50.
    fill_rect(fb, {0, 0, 4, 4}, {0.0f, 0.0f, 1.0f, 0.5f});
    // Alpha 0.5 rounds to 128 of 255.
    EXPECT_EQ(fb.color().at(2, 2), (Rgba8{100, 50, 128, 255}));
}

TEST(DrawImage, OneToOneCopiesTexelsAndScalingRepeatsThem) {
    const Image img = numbered(5, 3);
    Framebuffer fb(20, 12);
    fb.clear(kBlack);
    draw_image(fb, img, Rect{2, 1, 5, 3}, kWhite, Filter::nearest);
    draw_image(fb, img, Rect{8, 4, 10, 6}, kWhite, Filter::nearest);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(fb.color().at(2 + x, 1 + y), img.at(x, y));
            // The second drawing is twice the size, so k walks the 2 by 2 block of pixels each
            // texel fills: k % 2 is the column, k / 2 the row.
            for (int k = 0; k < 4; ++k) EXPECT_EQ(fb.color().at(8 + 2 * x + k % 2, 4 + 2 * y + k / 2), img.at(x, y));
        }
    // One pixel right of the first drawing and one row below it, where a size off by one would
    // show.
    EXPECT_EQ(fb.color().at(7, 1), kBlack);
    EXPECT_EQ(fb.color().at(2, 4), kBlack);
}

TEST(DrawImage, TintAndAlphaMultiply) {
    Image img(1, 1, {200, 100, 50, 255});
    Framebuffer fb(2, 2);
    fb.clear({0, 0, 0, 255});
    draw_image(fb, img, Rect{0, 0, 2, 2}, {0.5f, 1.0f, 1.0f, 0.5f}, Filter::nearest);
    // Tint (128, 255, 255, 128) on the texel, then half over black.
    EXPECT_EQ(fb.color().at(1, 1), (Rgba8{50, 50, 25, 255}));
}

TEST(DrawImage, RotatedQuadMapsCornersToCorners) {
    // Corners turned a quarter: the image's top-left lands top-right, and so on.
    const Image img = numbered(4, 3);
    Framebuffer fb(3, 4);
    fb.clear(kBlack);
    draw_image(fb, img, Quad{Vec2{3, 0}, Vec2{3, 4}, Vec2{0, 4}, Vec2{0, 0}}, kWhite, Filter::nearest);
    // The image's x runs down the frame and its y runs leftwards, so texel (0, 0) lands on pixel
    // (2, 0) and texel (3, 2) on (0, 3).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(fb.color().at(2 - y, x), img.at(x, y)) << x << "," << y;
}

TEST(DrawImage, BilinearBlendsNeighboursAndClampsAtEdges) {
    Image img(2, 1);
    img.at(0, 0) = {0, 0, 0, 255};
    img.at(1, 0) = {255, 255, 255, 255};
    Framebuffer fb(8, 1);
    fb.clear(kBlack);
    draw_image(fb, img, Rect{0, 0, 8, 1}, kWhite, Filter::bilinear);
    // Texel centres fall on pixels 1.5 and 5.5: flat beyond them, a ramp between.
    const int expected[8] = {0, 0, 32, 96, 159, 223, 255, 255};
    // Pixel 2 has its centre at 2.5 of 8, which is 0.125 of the way between the two texel centres:
    // 255 * 0.125 is about 32. The tolerance of 1 leaves room for rounding.
    for (int x = 0; x < 8; ++x) EXPECT_NEAR(fb.color().at(x, 0).r, expected[x], 1) << x;
}

TEST(DrawImage, UvRectPicksPartOfTheImage) {
    const Image img = numbered(4, 4);
    Framebuffer fb(2, 2);
    fb.clear(kBlack);
    // The last rectangle is in fractions of the image: of 4 by 4 texels it picks columns 2-3 and
    // rows 1-2, one texel a pixel.
    draw_image(fb, img, Rect{0, 0, 2, 2}, kWhite, Filter::nearest, Rect{0.5f, 0.25f, 0.5f, 0.5f});
    EXPECT_EQ(fb.color().at(0, 0), img.at(2, 1));
    EXPECT_EQ(fb.color().at(1, 1), img.at(3, 2));
}

}  // namespace
}  // namespace eng
