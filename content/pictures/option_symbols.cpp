// The symbols of the options that suit play to the cat.
#include <cmath>
#include <vector>

#include "content/pictures/symbols.h"

namespace content::symbols {

using eng::Rgba8;

namespace {

constexpr Rgba8 kRed{220, 45, 50, 255};
constexpr Rgba8 kGreen{40, 160, 80, 255};
constexpr Rgba8 kPawPink{240, 150, 170, 255};
constexpr Rgba8 kClockFace{250, 240, 215, 255};
constexpr float kPi = 3.14159265f;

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
    // Blue stays apart from the padlock's yellow for a dichromat's eyes as well.
    if (hold) c.outlined(arc({50, 50}, 45, 7, -90, 180), {50, 110, 220, 255}, kInk, 2.0f);
    padlock(c, true);
}

void more_dots(Canvas& c) {
    for (float x : {24.0f, 50.0f, 76.0f}) c.outlined(circle({x, 50}, 9), kInk, kInk, 1.0f);
}

}  // namespace content::symbols
