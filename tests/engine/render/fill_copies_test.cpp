/*
 * Checks that filling an array by copies writes exactly the asked number of elements, for 4-byte
 * pixels and for floats.
 */
#include "engine/render/fill_copies.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/color.h"

namespace {

// Counts around the first copies and the block edge, where the copy lengths change.
class FillByCopies : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FillByCopies, WritesEveryElementAndNothingPastTheEnd) {
    const std::size_t count = GetParam();
    const eng::Rgba8 guard{9, 9, 9, 9}, value{1, 2, 3, 4};
    // Three guard elements after the end catch a copy that runs too far; a count of 0 must leave
    // all three untouched.
    std::vector<eng::Rgba8> pixels(count + 3, guard);
    eng::fill_by_copies(pixels.data(), count, value);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(pixels[i], value) << i;
    for (std::size_t i = count; i < pixels.size(); ++i) EXPECT_EQ(pixels[i], guard) << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, FillByCopies,
                         ::testing::Values(0, 1, 2, 3, 5, 4095, 4096, 4097, 8193, 1080 * 1920 + 7));

TEST(FillByCopiesOfFloats, FillsDepthsOfAnyBits) {
    std::vector<float> depth(10000, 0.0f);
    // The bytes of -1.5f differ from one another, so repeating a single byte could not produce it.
    eng::fill_by_copies(depth.data(), depth.size(), -1.5f);
    for (float d : depth) ASSERT_EQ(d, -1.5f);
}

}  // namespace
