/*
 * Checks the vector, angle and rotation helpers against slower reference formulas or known
 * results. The fast versions are swept over dense grids and compared with the standard library
 * within a fixed error, and the Euler rotation must match its reference bit for bit. The rest pins
 * down edge cases: opposite and zero vectors, a forward along up, negative zero, infinities and
 * NaN.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

using eng::Vec3;

// Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, hence
// the clamp. Neither vector may be zero, since it could not be normalized.
float angle_between(Vec3 a, Vec3 b) {
    return std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

// Nodes that turn about one axis skip the other two axes' sines: the rotation must keep every bit
// of the three-axis product, signed zeros and the last place included.
TEST(Math, RotationFromAnglesKeepsEveryBitWhenAxesAreZero) {
    // The reference product: applied to a vector, it turns about z first, then x, then y.
    auto full = [](Vec3 d) {
        const Vec3 r = glm::radians(d);
        return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
               glm::angleAxis(r.z, Vec3(0, 0, 1));
    };
    // The last entry is the largest float below 360. Each pair of edges is tried in six layouts
    // with at least one axis at zero, which is where sines can be skipped.
    const float edges[] = {0.0f, 1e-30f, 0.5f, 90.0f, 180.0f, 270.0f, std::nextafter(360.0f, 0.0f)};
    for (float a : edges)
        for (float b : edges)
            for (const Vec3 d :
                 {Vec3(0, a, 0), Vec3(a, 0, 0), Vec3(0, 0, a), Vec3(a, b, 0), Vec3(0, a, b), Vec3(a, 0, b)})
                EXPECT_FALSE(eng::bits_differ(eng::quat_from_euler(d), full(d))) << d.x << " " << d.y << " " << d.z;
    for (float y = 0.0f; y < 360.0f; y += 0.0137f)
        ASSERT_FALSE(eng::bits_differ(eng::quat_from_euler({0, y, 0}), full({0, y, 0}))) << y;
}

TEST(Math, FastAtan2StaysWithinItsBoundInEveryOctantAndOnTheAxes) {
    for (int i = -200; i <= 200; ++i)
        for (int j = -200; j <= 200; ++j) {
            // The different divisors keep most grid points off the exact diagonals, while row and
            // column 0 still give the axes.
            const float y = static_cast<float>(i) / 7.3f, x = static_cast<float>(j) / 9.1f;
            ASSERT_NEAR(eng::fast_atan2(y, x), std::atan2(static_cast<double>(y), static_cast<double>(x)), 3e-6)
                << y << " " << x;
        }
    // The sign of a zero y matters when x is negative: 0 gives pi and -0 gives -pi. Two zeros must
    // give 0, not NaN, and in the last pair y / x is too small for a float.
    const std::pair<float, float> axes[] = {{0.0f, 0.0f}, {0.0f, 2.0f},  {0.0f, -2.0f},  {-0.0f, -2.0f},
                                            {2.0f, 0.0f}, {-2.0f, 0.0f}, {1e-30f, 1e30f}};
    for (const auto& [y, x] : axes) EXPECT_NEAR(eng::fast_atan2(y, x), std::atan2(y, x), 3e-6f) << y << " " << x;
}

TEST(Math, FastSincosStaysWithinItsBoundInEveryQuarterAndAtTheEnds) {
    // The reference is computed in double, so the difference measured is practically the error of
    // the fast version alone. The bound of 1.2e-7 is about the gap between 1 and the next float.
    auto within = [](float a) {
        const eng::SinCos sc = eng::fast_sincos(a);
        EXPECT_NEAR(sc.sin, std::sin(static_cast<double>(a)), 1.2e-7) << a;
        EXPECT_NEAR(sc.cos, std::cos(static_cast<double>(a)), 1.2e-7) << a;
    };
    for (float a = -1000.0f; a <= 1000.0f; a += 0.0037f) within(a);
    // Where the quarters meet and where the bound ends, from either side.
    for (int k = -8; k <= 8; ++k) {
        const float edge = static_cast<float>(k) * std::numbers::pi_v<float> / 4.0f;
        // The targets -10 and 10 only give nextafter a direction; they lie outside the edges,
        // which run from -2 pi to 2 pi.
        for (const float a : {edge, std::nextafter(edge, -10.0f), std::nextafter(edge, 10.0f)}) within(a);
    }
    for (const float a : {0.0f, -0.0f, 1e-30f, -1000.0f, 1000.0f}) within(a);
    EXPECT_EQ(eng::fast_sincos(0.0f).sin, 0.0f);
    EXPECT_EQ(eng::fast_sincos(0.0f).cos, 1.0f);
}

TEST(Math, RotateTowardsTurnsByAtMostTheStepAndKeepsTheLength) {
    const Vec3 step = eng::rotate_towards({0, 0, 2}, {5, 0, 0}, 0.1f);
    EXPECT_NEAR(angle_between(step, {0, 0, 1}), 0.1f, 1e-5f);
    EXPECT_NEAR(glm::length(step), 2.0f, 1e-5f);
    EXPECT_GT(step.x, 0.0f) << "towards the target";

    // The target is a quarter turn away, about 1.57, so a step of 3.0 stops there instead of
    // passing it. The result keeps its own length of 2, not the target's 5.
    const Vec3 reached = eng::rotate_towards({0, 0, 2}, {5, 0, 0}, 3.0f);
    EXPECT_NEAR(reached.x, 2.0f, 1e-5f);
    EXPECT_NEAR(reached.z, 0.0f, 1e-5f);

    // A zero target has no direction to turn to, so the vector comes back unchanged.
    EXPECT_EQ(eng::rotate_towards({0, 0, 1}, Vec3(0.0f), 1.0f), Vec3(0, 0, 1));
}

TEST(Math, RotateTowardsTheOppositeWayTurnsALevelVectorLevel) {
    // A bird walking straight away from its target: the one case where the turn axis is free.
    const Vec3 from = glm::normalize(Vec3(-0.3f, 0.0f, 0.95f));
    // The vectors are exactly opposite, so their cross product is zero and gives no axis. A
    // vertical one has to be chosen, or y would leave 0.
    const Vec3 step = eng::rotate_towards(from, -from * 4.0f, 0.1f);
    EXPECT_FLOAT_EQ(step.y, 0.0f);
    EXPECT_NEAR(angle_between(step, from), 0.1f, 1e-5f);
}

TEST(Math, LookRotationPointsForwardWithUpKeptUp) {
    const Vec3 dir = glm::normalize(Vec3(1, 0, -1));
    const eng::Quat q = eng::look_rotation(dir);
    const Vec3 f = q * Vec3(0, 0, 1);
    const Vec3 u = q * Vec3(0, 1, 0);
    EXPECT_NEAR(glm::distance(f, dir), 0.0f, 1e-5f);
    EXPECT_NEAR(u.y, 1.0f, 1e-5f);
    // With forward parallel to up the usual cross product is zero, so another side axis is needed.
    // The length of 3 shows that forward need not be normalized.
    const Vec3 straight_up = eng::look_rotation({0, 3, 0}) * Vec3(0, 0, 1);
    EXPECT_NEAR(straight_up.y, 1.0f, 1e-5f) << "no NaN when forward is along up";
}

TEST(Math, VectorsCloserThanOneHundredThousandthAreEqual) {
    // Floats near 3 are about 2.4e-7 apart, so both literals stay clearly on their own side of the
    // limit.
    EXPECT_TRUE(eng::nearly_equal({1, 2, 3}, {1, 2, 3.000009f}));
    EXPECT_FALSE(eng::nearly_equal({1, 2, 3}, {1, 2, 3.000011f}));
}

TEST(Math, WrapDegreesIntoZeroTo360WithoutNegativeZero) {
    // -1e-8 + 360 rounds to 360, which wraps to 0.
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f},   {-0.0f, 0.0f},   {359.5f, 359.5f}, {360.0f, 0.0f}, {-1.0f, 359.0f},
        {721.0f, 1.0f}, {-360.0f, 0.0f}, {-720.0f, 0.0f},  {-1e-8f, 0.0f},
    };
    for (const auto& [in, out] : cases) {
        const float got = eng::wrap_degrees(in);
        EXPECT_EQ(got, out) << in;
        // EXPECT_EQ treats -0 and 0 as equal, so the sign has to be tested separately. The
        // remainder of -360 is -0, for example.
        EXPECT_FALSE(std::signbit(got)) << in;
    }
}

TEST(Math, FiniteOnlyWhenEveryComponentIsANumberAndNotInfinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float big = std::numeric_limits<float>::max(), tiny = std::numeric_limits<float>::denorm_min();
    for (const float good : {0.0f, -0.0f, tiny, -tiny, 1.5f, big, -big})
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 v(big);  // the others large too: their zero products must not hide anything
            v[axis] = good;
            EXPECT_TRUE(eng::is_finite(v)) << good << " on axis " << axis;
            // The same vector is reused, so a bad component sits beside two of the largest floats;
            // each axis must be caught on its own.
            for (const float bad : {nan, -nan, inf, -inf}) {
                v[axis] = bad;
                EXPECT_FALSE(eng::is_finite(v)) << bad << " on axis " << axis;
            }
        }
}

}  // namespace
