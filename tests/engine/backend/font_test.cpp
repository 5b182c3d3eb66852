/*
 * Checks rendered text by its measurable effects, namely size, ink and the identity of the
 * returned image, rather than against stored pictures. The fixture's tests compare renders of a
 * default-constructed font with one another, while the cache test builds a font limited to two
 * images and tells a hit from a new render by comparing the returned pointers.
 */
#include "engine/backend/desktop/font.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace eng {
namespace {

int covered_pixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Rgba8 p = img.at(x, y);
            EXPECT_EQ(p.r, 255);
            EXPECT_EQ(p.g, 255);
            EXPECT_EQ(p.b, 255);
            // Alpha above zero counts however faint, so soft edges are included.
            n += p.a > 0;
        }
    return n;
}

class FontTest : public testing::Test {
protected:
    Font font;
};

TEST_F(FontTest, RendersLatinJapaneseAndChineseAsWhiteCoverage) {
    for (const char* text : {"Hello", "こんにちは", "你好"}) {
        const auto img = font.render(text, 32);
        ASSERT_FALSE(img->empty()) << text;
        EXPECT_GT(covered_pixels(*img), 50) << text;
        EXPECT_GE(img->height(), 32) << text;
    }
}

TEST_F(FontTest, SizeScalesAndNewlinesBreakLines) {
    const auto small = font.render("Hello", 16);
    const auto big = font.render("Hello", 48);
    EXPECT_GT(big->width(), 2 * small->width());
    EXPECT_GT(font.render("Hello\nHello", 16)->height(), small->height() * 3 / 2);
    const auto empty = font.render("", 16);
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->height(), small->height());
    EXPECT_THROW(font.render("x", 0), std::invalid_argument);
}

TEST_F(FontTest, KernsTheFontsPairsAndStacksLinesEvenly) {
    // The font's GPOS table draws V closer after A (by 123 of its 2,048 units: about 3 px at 48).
    const int a = font.render("A", 48)->width(), v = font.render("V", 48)->width();
    // The kern is 48 * 123 / 2048 = 2.9 px; asking for 2 leaves room for rounded widths.
    EXPECT_LE(font.render("AV", 48)->width(), a + v - 2);
    const int one = font.render("a", 24)->height(), two = font.render("a\nb", 24)->height();
    EXPECT_GT(two, one);
    // With line step s the heights are h, h + s and h + 2s, and 2 * (h + s) - h gives the last.
    EXPECT_EQ(font.render("a\n\nb", 24)->height(), 2 * two - one) << "an empty line is a line";
    EXPECT_EQ(font.render("a\nb\n", 24)->height(), two) << "a last newline starts none";
}

TEST(Font, CachesByTextAndSizeAndEvictsTheLeastRecentlyUsed) {
    Font font(kDefaultFontPath, 2);
    const auto a = font.render("a", 20);
    EXPECT_EQ(font.render("a", 20), a);
    EXPECT_NE(font.render("a", 21), a);
    font.render("a", 20);                 // now more recent than ("a", 21)
    const auto b = font.render("b", 20);  // evicts ("a", 21)
    // `a` is still held, so a new render could not share its address: equality proves a cache hit.
    EXPECT_EQ(font.render("a", 20), a);
    EXPECT_EQ(font.render("b", 20), b);
    // Handed-out images outlive eviction.
    const auto c = font.render("c", 20);
    // With room for two, d pushes out b and e pushes out c.
    font.render("d", 20);
    font.render("e", 20);
    EXPECT_FALSE(c->empty());
}

TEST(Font, MissingFileThrows) { EXPECT_THROW(Font("/nonexistent/font.ttf"), std::runtime_error); }

}  // namespace
}  // namespace eng
