// The web build prints numbers through its own path; it must write exactly what std::to_chars
// writes, or the page's trace would differ from the simulator's.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/portability.h"

namespace {

// std::to_chars writes no terminating zero, so the string is built from the start and the returned
// end pointer.
template <class F>
std::string standard_text(F v) {
    char buf[64];
    return {buf, std::to_chars(buf, buf + sizeof buf, v).ptr};
}

template <class F>
std::string fallback_text(F v) {
    char buf[64];
    return {buf, eng::port::shortest_chars_fallback(buf, buf + sizeof buf, v)};
}

// Covers the limits of the type, infinities, NaN and the points where the notation changes. The
// shorter form wins and a tie goes to plain digits: 100 stays "100" and 1e5 becomes "1e+05", while
// 0.001 and 1e-03 are equally long, so the plain one is written.
template <class F>
std::vector<F> samples() {
    // clang-format off
    std::vector<F> values = {0,     -0.0f, 1,     -1,    0.1f,  0.5f,  1e-7f, 123456792.0f, 1e20f, 1.5e-3f, 100, 1e5f,
                             1e15f, 1e16f, 1e17f, 3.14159265f, 960, 1080, 0.0001f, 0.001f,
                             std::numeric_limits<F>::min(), std::numeric_limits<F>::max(),
                             std::numeric_limits<F>::denorm_min(), std::numeric_limits<F>::infinity(),
                             -std::numeric_limits<F>::infinity(), std::numeric_limits<F>::quiet_NaN()};
    // clang-format on
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-40, 40);
    std::uniform_real_distribution<double> unit(-1, 1);
    // Drawing the power of ten evenly spreads the values over many magnitudes. A plain even draw
    // would give almost nothing but large ones.
    for (int i = 0; i < 20000; ++i) values.push_back(static_cast<F>(unit(random) * std::pow(10.0, exponent(random))));
    // Game values: positions and times on a grid of quarter units.
    for (int i = -4000; i <= 4000; ++i) values.push_back(static_cast<F>(i) / 4 + static_cast<F>(i) / 1000);
    return values;
}

TEST(NumberCharsTest, ShortestFallbackWritesWhatToCharsWrites) {
    // Comparing text rather than values lets NaN and negative zero be checked like other numbers.
    for (float v : samples<float>()) ASSERT_EQ(fallback_text(v), standard_text(v)) << "float";
    for (double v : samples<double>()) ASSERT_EQ(fallback_text(v), standard_text(v)) << "double";
}

TEST(NumberCharsTest, FixedFallbackWritesWhatToCharsWrites) {
    // Rounding follows the stored binary value: at one digit 2.45 lies just above the tie and 2.55
    // just below, so both give "2.5". At no digits 2.5 is an exact tie and goes to the even "2".
    for (double v : {0.0, -0.0, 2.5, 2.45, 2.55, -1.05, 1e10, 123.456, 0.04999, 60.0, HUGE_VAL, -HUGE_VAL}) {
        for (int precision : {0, 1, 3}) {
            char a[64], b[64];
            const std::string standard(a, std::to_chars(a, a + sizeof a, v, std::chars_format::fixed, precision).ptr);
            const std::string fallback(b, eng::port::fixed_chars_fallback(b, b + sizeof b, v, precision));
            EXPECT_EQ(fallback, standard) << v << " at " << precision;
        }
    }
}

TEST(NumberCharsTest, TooSmallABufferWritesNothingPast) {
    char buf[3];
    // The number needs six characters and has room for three. Returning the end of the buffer is
    // also what std::to_chars does when the text does not fit.
    EXPECT_EQ(eng::port::shortest_chars_fallback(buf, buf + sizeof buf, 123456.0f), buf + sizeof buf);
}

TEST(NumberCharsTest, ReadingFallbackReadsWhatFromCharsReads) {
    // Stopping early counts as much as failing: "3e" reads 3 and stops before the e, while a
    // leading plus or space is an error.
    for (const std::string text :
         {"0",   "-0",    "1.5",   "-2.25e3", "3e",  "1e-50", "1e50", "+1", " 1",   "-",   "",
          "abc", "0x1p3", "-0x10", "12abc",   "inf", "-nan",  ".5",   "5.", "1e+2", "--1", "7.000000000001"}) {
        float standard = -1, fallback = -1;
        const auto a = std::from_chars(text.data(), text.data() + text.size(), standard);
        const auto b = eng::port::from_chars_fallback(text.data(), text.data() + text.size(), fallback);
        EXPECT_EQ(b.ec, a.ec) << text;
        EXPECT_EQ(b.ptr - text.data(), a.ptr - text.data()) << text;
        // On an error the standard leaves the variable alone, so there is no value to compare, and
        // NaN would not equal itself.
        if (a.ec == std::errc() && !std::isnan(standard)) {
            EXPECT_EQ(fallback, standard) << text;
        }
    }
}

}  // namespace
