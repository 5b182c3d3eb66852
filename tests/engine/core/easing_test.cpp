/*
 * Evaluates each easing curve at seven times and compares the results with a table of reference
 * values. A row of the table pairs a curve with its expected values, and the test walks the rows
 * and the times together, so the two orders must agree. The times lie on both sides of 0.5, where
 * the in_out curves change halves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/easing.h"

namespace {

// Values may leave the range 0 to 1 and need not rise steadily: out_back is 1.0877 at t = 0.5, and
// out_bounce falls from 0.91 at 0.4 to 0.765625 at 0.5.
struct Curve {
    eng::Ease ease;
    // A row needs all seven values, because the test indexes it without a bounds check. For
    // example, out_quad at 0.2 is 1 - 0.8 * 0.8 = 0.36.
    std::vector<double> at;  // at t = 0, 0.2, 0.4, 0.5, 0.7, 0.9, 1
};

// Reference values computed independently from the published formulas.
const Curve kCurves[] = {
    {eng::Ease::linear, {0, 0.2, 0.4, 0.5, 0.7, 0.9, 1}},
    {eng::Ease::in_quad, {0, 0.04, 0.16, 0.25, 0.49, 0.81, 1}},
    {eng::Ease::out_quad, {0, 0.36, 0.64, 0.75, 0.91, 0.99, 1}},
    {eng::Ease::in_out_quad, {0, 0.08, 0.32, 0.5, 0.82, 0.98, 1}},
    {eng::Ease::in_cubic, {0, 0.008, 0.064, 0.125, 0.343, 0.729, 1}},
    {eng::Ease::out_cubic, {0, 0.488, 0.784, 0.875, 0.973, 0.999, 1}},
    {eng::Ease::in_out_cubic, {0, 0.032, 0.256, 0.5, 0.892, 0.996, 1}},
    {eng::Ease::in_quart, {0, 0.0016, 0.0256, 0.0625, 0.2401, 0.6561, 1}},
    {eng::Ease::out_quart, {0, 0.5904, 0.8704, 0.9375, 0.9919, 0.9999, 1}},
    {eng::Ease::in_out_quart, {0, 0.0128, 0.2048, 0.5, 0.9352, 0.9992, 1}},
    {eng::Ease::in_quint, {0, 0.00032, 0.01024, 0.03125, 0.16807, 0.59049, 1}},
    {eng::Ease::out_quint, {0, 0.67232, 0.92224, 0.96875, 0.99757, 0.99999, 1}},
    {eng::Ease::in_out_quint, {0, 0.00512, 0.16384, 0.5, 0.96112, 0.99984, 1}},
    {eng::Ease::in_sine, {0, 0.0489434837, 0.190983006, 0.292893219, 0.5460095, 0.843565535, 1}},
    {eng::Ease::out_sine, {0, 0.309016994, 0.587785252, 0.707106781, 0.891006524, 0.987688341, 1}},
    {eng::Ease::in_out_sine, {-0, 0.0954915028, 0.345491503, 0.5, 0.793892626, 0.975528258, 1}},
    {eng::Ease::in_expo, {0, 0.00390625, 0.015625, 0.03125, 0.125, 0.5, 1}},
    {eng::Ease::out_expo, {0, 0.75, 0.9375, 0.96875, 0.9921875, 0.998046875, 1}},
    {eng::Ease::in_out_expo, {0, 0.0078125, 0.125, 0.5, 0.96875, 0.998046875, 1}},
    {eng::Ease::in_circ, {0, 0.0202041029, 0.083484861, 0.133974596, 0.285857157, 0.564110106, 1}},
    {eng::Ease::out_circ, {0, 0.6, 0.8, 0.866025404, 0.953939201, 0.994987437, 1}},
    {eng::Ease::in_out_circ, {0, 0.0417424305, 0.2, 0.5, 0.9, 0.989897949, 1}},
    {eng::Ease::in_bounce, {0, 0.06, 0.2275, 0.234375, 0.319375, 0.924375, 1}},
    {eng::Ease::out_bounce, {0, 0.3025, 0.91, 0.765625, 0.930625, 0.988125, 1}},
    {eng::Ease::in_out_bounce, {0, 0.11375, 0.34875, 0.5, 0.955, 0.97, 1}},
    {eng::Ease::in_back, {0, -0.04645056, -0.09935168, -0.0876975, 0.09286774, 0.59117202, 1}},
    {eng::Ease::out_back, {2.22044605e-16, 0.70580224, 1.02902752, 1.0876975, 1.08019954, 1.01431422, 1}},
    {eng::Ease::in_out_back, {-0, -0.092555656, 0.089925792, 0.5, 1.07883348, 1.03751855, 1}},
    {eng::Ease::in_elastic, {0, -0.001953125, 0.015625, -0.015625, 0.125, -0.25, 1}},
    {eng::Ease::out_elastic, {0, 1.125, 1.03125, 1.015625, 1.00390625, 0.998046875, 1}},
    {eng::Ease::in_out_elastic, {0, -0.00390625, -0.117461578, 0.5, 0.976061111, 0.999660843, 1}},
};

TEST(Easing, EveryCurveMatchesItsPublishedFormula) {
    const double ts[] = {0, 0.2, 0.4, 0.5, 0.7, 0.9, 1};
    // A curve added to the enum without a row here stops the test at once. Only the number of rows
    // is compared, so a row entered twice in place of another would pass this line.
    ASSERT_EQ(std::size(kCurves), static_cast<std::size_t>(eng::kEaseCount));
    for (const Curve& c : kCurves)
        for (std::size_t i = 0; i < std::size(ts); ++i)
            EXPECT_NEAR(eng::ease(c.ease, static_cast<float>(ts[i])), c.at[i], 2e-5)
                << "curve " << static_cast<int>(c.ease) << " at t=" << ts[i];
}

}  // namespace
