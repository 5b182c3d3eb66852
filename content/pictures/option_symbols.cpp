// The symbols of the options that suit play to the cat.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/pictures/symbols.h"

namespace content::symbols {

using eng::Rgba8;
using eng::Vec2;

namespace {

constexpr Rgba8 kRed{220, 45, 50, 255};
constexpr Rgba8 kGreen{40, 160, 80, 255};
constexpr Rgba8 kPawPink{240, 150, 170, 255};
constexpr Rgba8 kClockFace{250, 240, 215, 255};
// Blue stays apart from the padlock's yellow for a dichromat's eyes as well.
constexpr Rgba8 kHoldBlue{50, 110, 220, 255};
constexpr float kPi = 3.14159265f;

// The angle of `v` clockwise from twelve o'clock, 0 up to a full turn.
float clockwise_angle(Vec2 v) {
    const float a = std::atan2(v.x, -v.y);
    return a < 0.0f ? a + 2.0f * kPi : a;
}

// The point `along` of the way round a rounded square's outline, clockwise from twelve o'clock, so
// that equal shares are equal lengths of the outline.
Vec2 outline_point(float half, float rounding, float along) {
    const float flat = half - rounding, corner = 0.5f * kPi * rounding, quarter = 2.0f * flat + corner;
    const float s = std::clamp(along, 0.0f, 1.0f) * 4.0f * quarter;
    const int turns = std::min(3, static_cast<int>(s / quarter));
    const float t = s - static_cast<float>(turns) * quarter;
    Vec2 p;
    if (t < flat) {
        p = {t, -half};
    } else if (t < flat + corner) {
        const float a = (t - flat) / rounding - 0.5f * kPi;
        p = {flat + rounding * std::cos(a), -flat + rounding * std::sin(a)};
    } else {
        p = {half, t - 2.0f * flat - corner};
    }
    // A quarter turn clockwise on a screen whose y runs down.
    for (int i = 0; i < turns; ++i) p = {-p.y, p.x};
    return p;
}

}  // namespace

void resting_paw(Canvas& c, bool filtered) {
    paw(c, kPawPink, kInk);
    if (filtered) {
        c.outlined(capsule({16, 84}, {84, 16}, 5), kRed, kWhite, 2.0f);
    }
}

void session_clock(Canvas& c, int minutes) {
    c.outlined(circle({50, 50}, 38), kClockFace, kInk, 4.0f);
    if (minutes <= 0) {
        // No end: an endless loop across the face.
        c.fill(stroke(ellipse({36, 50}, 13, 10), 5), kGreen);
        c.fill(stroke(ellipse({64, 50}, 13, 10), 5), kGreen);
        return;
    }
    // The share of a quarter hour, as a slice of the face from twelve o'clock.
    const float sweep = 2.0f * kPi * static_cast<float>(minutes) / 60.0f;
    std::vector<eng::Vec2> slice{{50, 50}};
    for (int i = 0; i <= 12; ++i) {
        const float a = -0.5f * kPi + sweep * static_cast<float>(i) / 12.0f;
        slice.push_back({50 + 34 * std::cos(a), 50 + 34 * std::sin(a)});
    }
    c.fill(polygon(slice), kGreen);
    c.fill(capsule({50, 50}, {50, 20}, 3), kInk);
    c.fill(circle({50, 50}, 5), kInk);
}

void creature_size(Canvas& c, int size) {
    const float side = size == 1 ? 0.55f : size == 2 ? 0.75f : 1.0f;
    // Inside the plate's margin, as the other icons are.
    c.centre_box(0.5f * (1.0f - 0.8f * side));
    ladybug(c);
}

void held_lock(Canvas& c, bool hold) {
    if (hold) c.outlined(arc({50, 50}, 45, 7, -90, 180), kHoldBlue, kInk, 2.0f);
    padlock(c, true);
}

void darting_mouse(Canvas& c, bool darting) {
    if (darting) {
        // A smaller mouse to the right, with streaks behind it.
        const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height()), side = 0.62f * h;
        c.set_box(0.5f * (w - side) + 0.1f * w, 0.5f * (h - side), side);
        for (float y : {36.0f, 54.0f, 72.0f}) c.outlined(capsule({-44, y}, {-6, y}, 4), kHoldBlue, kInk, 1.5f);
    }
    mouse(c);
}

void hold_ring(Canvas& c, float share) {
    // Just outside the lock's plate and its dark rim, with the plate's own rounding grown to match.
    constexpr float kHalf = 46.4f, kRounding = 23.0f, kWidth = 2.5f;
    const Vec2 centre{50, 50};
    const Vec2 start = centre + outline_point(kHalf, kRounding, 0.0f);
    const Vec2 end = centre + outline_point(kHalf, kRounding, share);
    const float reach = clockwise_angle(end - centre);
    const Shape square = box(centre, {kHalf, kHalf}, kRounding);
    const Shape ring = reshape(
        square,
        [=](Vec2 p, float d) {
            if (share >= 1.0f || clockwise_angle(p - centre) <= reach) return std::abs(d) - 0.5f * kWidth;
            return std::min(glm::length(p - start), glm::length(p - end)) - 0.5f * kWidth;
        },
        square.lo - Vec2(kWidth), square.hi + Vec2(kWidth));
    c.outlined(ring, kHoldBlue, kInk, 0.8f);
}

void more_dots(Canvas& c) {
    for (float x : {24.0f, 50.0f, 76.0f}) c.outlined(circle({x, 50}, 9), kInk, kInk, 1.0f);
}

}  // namespace content::symbols
