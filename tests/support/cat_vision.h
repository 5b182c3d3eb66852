#pragma once
// How a cat sees two colours apart: a dichromat's view of sRGB pixels, the CIEDE2000 colour
// difference and the luminance (Michelson) contrast between them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace test {

// Linear RGB in [0, 1].
struct Linear {
    double r = 0, g = 0, b = 0;
};

struct Lab {
    double l = 0, a = 0, b = 0;
};

using Matrix3 = std::array<std::array<double, 3>, 3>;

// Full-severity dichromat simulations in linear RGB, from G. M. Machado, M. M. Oliveira and
// L. A. F. Fernandes, "A Physiologically-based Model for Simulation of Color Vision Deficiency",
// IEEE Transactions on Visualization and Computer Graphics 15(6), 2009 (severity 1.0). A cat's
// two cones peak near 450 and 555 nm: red and green fall together as in either of these.
inline constexpr Matrix3 kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
inline constexpr Matrix3 kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

inline double linear_level(std::uint8_t level) {
    const double c = level / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Linear linear_rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {linear_level(r), linear_level(g), linear_level(b)};
}

inline Linear seen_through(const Matrix3& m, Linear c) {
    auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}

// Relative luminance Y (sRGB primaries, D65).
inline double luminance(Linear c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

inline double michelson(double y1, double y2) {
    const double sum = y1 + y2;
    return sum > 0.0 ? std::abs(y1 - y2) / sum : 0.0;
}

// CIELAB under D65.
inline Lab lab(Linear c) {
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// CIEDE2000 with kL = kC = kH = 1, as Sharma, Wu and Dalal (2005) write it out.
inline double ciede2000(Lab p, Lab q) {
    constexpr double kPi = std::numbers::pi;
    auto deg = [](double rad) { return rad * 180.0 / kPi; };
    auto rad = [](double d) { return d * kPi / 180.0; };
    const double c_mean = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2.0;
    const double c7 = std::pow(c_mean, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    auto hue = [&](double a, double b) {
        if (a == 0.0 && b == 0.0) return 0.0;
        const double h = deg(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(a1, p.b), h2 = hue(a2, q.b);
    double dh = 0.0;
    if (c1 * c2 != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dl = q.l - p.l, dc = c2 - c1;
    const double dhh = 2.0 * std::sqrt(c1 * c2) * std::sin(rad(dh / 2.0));
    const double l_bar = (p.l + q.l) / 2.0, c_bar = (c1 + c2) / 2.0;
    double h_bar = h1 + h2;
    if (c1 * c2 != 0.0) {
        if (std::abs(h1 - h2) <= 180.0)
            h_bar /= 2.0;
        else
            h_bar = h_bar < 360.0 ? (h_bar + 360.0) / 2.0 : (h_bar - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(rad(h_bar - 30.0)) + 0.24 * std::cos(rad(2.0 * h_bar)) +
                     0.32 * std::cos(rad(3.0 * h_bar + 6.0)) - 0.20 * std::cos(rad(4.0 * h_bar - 63.0));
    const double d_theta = 30.0 * std::exp(-std::pow((h_bar - 275.0) / 25.0, 2.0));
    const double cb7 = std::pow(c_bar, 7.0);
    const double rc = 2.0 * std::sqrt(cb7 / (cb7 + std::pow(25.0, 7.0)));
    const double l50 = std::pow(l_bar - 50.0, 2.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * c_bar;
    const double sh = 1.0 + 0.015 * c_bar * t;
    const double rt = -std::sin(rad(2.0 * d_theta)) * rc;
    return std::sqrt(std::pow(dl / sl, 2.0) + std::pow(dc / sc, 2.0) + std::pow(dhh / sh, 2.0) +
                     rt * (dc / sc) * (dhh / sh));
}

}  // namespace test
