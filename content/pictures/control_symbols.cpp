// Menu and play-screen symbols: the meaning carried by the shape, colour only helping.
#include <cmath>

#include "content/pictures/symbols.h"

namespace content::symbols {

using eng::Rgba8;
using eng::Vec2;

namespace {

constexpr Rgba8 kRed{220, 45, 50, 255};
constexpr Rgba8 kGreen{40, 160, 80, 255};
constexpr Rgba8 kBlue{50, 110, 220, 255};

// Joins the points with capsules whose round ends overlap to fill the corners; a single point
// draws nothing. Even corners need an opaque colour, since overlaps blend twice.
void polyline(Canvas& c, std::initializer_list<Vec2> points, float r, Rgba8 colour) {
    const Vec2* prev = nullptr;
    for (const Vec2& p : points) {
        if (prev) c.fill(capsule(*prev, p, r), colour);
        prev = &p;
    }
}

void speaker_body(Canvas& c) {
    c.outlined(polygon({{14, 38}, {30, 38}, {50, 18}, {50, 82}, {30, 62}, {14, 62}}), kInk, kInk, 1.0f);
}

}  // namespace

void speaker(Canvas& c, bool on) {
    speaker_body(c);
    if (on) {
        // Three waves of radius 12, 24 and 36, a quarter turn each, facing right from the body's
        // edge.
        for (int i = 0; i < 3; ++i) c.fill(arc({50, 50}, 12.0f + 12.0f * static_cast<float>(i), 6, -45, 45), kGreen);
    } else {
        c.fill(capsule({62, 36}, {88, 64}, 5), kRed);
        c.fill(capsule({88, 36}, {62, 64}, 5), kRed);
    }
}

void vibration(Canvas& c, bool on) {
    c.outlined(box({50, 50}, {17, 32}, 6), kInk, kInk, 1.0f);
    c.fill(box({50, 46}, {12, 22}, 2), {150, 200, 250, 255});
    c.fill(circle({50, 75}, 3), kWhite);
    if (on) {
        for (int side : {-1, 1}) {
            // w takes the side's sign, so both zigzags step outwards: 76 to 82 on the right, 24 to
            // 18 on the left.
            const float x = 50.0f + side * 26.0f, w = side * 6.0f;
            polyline(c, {{x, 24}, {x + w, 34}, {x, 44}, {x + w, 54}, {x, 64}, {x + w, 74}}, 2.5f, kGreen);
        }
    } else {
        c.outlined(capsule({16, 84}, {84, 16}, 5), kRed, kWhite, 2.0f);
    }
}

// n must lie in 1..5: below 1 the colour index goes negative, and past 5 the default case still
// draws a five.
void digit(Canvas& c, int n) {
    const Rgba8 colours[] = {
        {50, 110, 220, 255}, {40, 160, 80, 255}, {240, 160, 20, 255}, {235, 90, 30, 255}, {210, 40, 50, 255}};
    const Rgba8 ink = colours[(n - 1) % 5];
    const float r = 7.0f;
    switch (n) {
        case 1: polyline(c, {{38, 30}, {54, 16}, {54, 84}}, r, ink); break;
        case 2:
            // 395 degrees is 35 past a full turn, ending near {64, 46}, where the stroke below
            // takes over.
            c.fill(arc({50, 36}, 17, 2 * r, 185, 395), ink);
            polyline(c, {{63, 47}, {34, 84}, {68, 84}}, r, ink);
            break;
        case 3:
            // The upper arc ends at {50, 48} and the lower begins at {50, 47}, so the two bowls
            // meet.
            c.fill(arc({50, 33}, 15, 2 * r, 195, 450), ink);
            c.fill(arc({50, 65}, 18, 2 * r, 270, 525), ink);
            break;
        case 4:
            polyline(c, {{58, 16}, {30, 64}, {72, 64}}, r, ink);
            c.fill(capsule({60, 40}, {60, 86}, r), ink);
            break;
        default:
            polyline(c, {{68, 17}, {38, 17}, {36, 46}}, r, ink);
            c.fill(arc({50, 62}, 18, 2 * r, 215, 500), ink);
            break;
    }
}

void back_arrow(Canvas& c) {
    c.outlined(polygon({{14, 50}, {46, 20}, {46, 38}, {86, 38}, {86, 62}, {46, 62}, {46, 80}}), kBlue, kInk);
}

void share_out(Canvas& c) {
    // United before outlining, so that no ink line crosses the joints.
    c.outlined(
        unite(unite(capsule({22, 50}, {22, 84}, 6), capsule({22, 84}, {78, 84}, 6)), capsule({78, 84}, {78, 50}, 6)),
        kBlue, kInk);
    c.outlined(polygon({{50, 10}, {76, 38}, {59, 38}, {59, 66}, {41, 66}, {41, 38}, {24, 38}}), kBlue, kInk);
}

void cross(Canvas& c) { c.outlined(unite(capsule({24, 24}, {76, 76}, 9), capsule({76, 24}, {24, 76}, 9)), kRed, kInk); }

void info(Canvas& c) {
    c.outlined(circle({50, 50}, 42), kBlue, kInk);
    c.fill(circle({50, 27}, 7), kWhite);
    c.fill(capsule({50, 45}, {50, 76}, 7), kWhite);
}

void power(Canvas& c) {
    // Running from 300 to 600 degrees leaves a gap of 60 centred at the top, where the bar stands.
    c.outlined(unite(arc({50, 54}, 30, 11, 300, 600), capsule({50, 12}, {50, 48}, 6)), kRed, kInk);
}

void heart(Canvas& c) {
    const Shape h = unite(unite(circle({33, 38}, 21), circle({67, 38}, 21)), polygon({{14, 46}, {86, 46}, {50, 90}}));
    c.outlined(h, {235, 60, 90, 255}, kInk);
    c.fill(ellipse({50, 58}, 11, 9), kWhite);
    const Vec2 toes[] = {{36, 42}, {45, 35}, {55, 35}, {64, 42}};
    for (Vec2 t : toes) c.fill(circle(t, 4.5f), kWhite);
}

void alarm(Canvas& c) {
    std::vector<Vec2> burst;
    for (int i = 0; i < 24; ++i) {
        // Even points reach 46 and odd ones 32, making twelve spikes; starting at -90 degrees
        // points the first straight up, at {50, 4}.
        const float a = glm::radians(15.0f * static_cast<float>(i) - 90.0f), r = i % 2 == 0 ? 46.0f : 32.0f;
        burst.push_back({50.0f + r * std::cos(a), 50.0f + r * std::sin(a)});
    }
    c.outlined(polygon(std::move(burst)), {255, 200, 30, 255}, kInk);
    c.fill(capsule({50, 28}, {50, 56}, 6.5f), kInk);
    c.fill(circle({50, 71}, 6.5f), kInk);
}

void gear(Canvas& c) {
    Shape g = circle({50, 50}, 30);
    // Each bar runs through the centre and makes two teeth, so four bars 45 degrees apart make
    // eight.
    for (int i = 0; i < 4; ++i) g = unite(std::move(g), box({50, 50}, {7, 43}, 3, 45.0f * static_cast<float>(i)));
    // The hole is cut after the bars are joined, as they would otherwise fill it.
    c.outlined(subtract(std::move(g), circle({50, 50}, 12)), {120, 130, 150, 255}, kInk);
}

void globe(Canvas& c) {
    c.outlined(circle({50, 50}, 42), {60, 140, 230, 255}, kInk);
    const Rgba8 land{90, 190, 90, 255};
    c.fill(ellipse({36, 38}, 14, 10, -20), land);
    c.fill(ellipse({64, 64}, 12, 16, 25), land);
    const Rgba8 line{235, 245, 255, 255};
    c.fill(stroke(ellipse({50, 50}, 18, 42), 3), line);
    c.fill(capsule({50, 8}, {50, 92}, 1.5f), line);
    c.fill(capsule({8, 50}, {92, 50}, 1.5f), line);
    // The parallels are slices of big circles centred outside the disc: 120 - 82 puts this one's
    // crest at y 38, and the next mirrors it at 62.
    c.fill(arc({50, 120}, 82, 3, 245, 295), line);
    c.fill(arc({50, -20}, 82, 3, 65, 115), line);
}

void padlock(Canvas& c, bool locked) {
    const Rgba8 metal{150, 155, 170, 255};
    // Open, the shackle rises by 14 and its left leg stops at 34, above the body's top at 44,
    // while the right still reaches 52. The body is painted later and hides the ends inside it.
    const float top = locked ? 42.0f : 28.0f;
    c.outlined(arc({50, top}, 19, 9, 180, 360), metal, kInk, 2.5f);
    c.outlined(capsule({69, top}, {69, 52}, 4.5f), metal, kInk, 2.5f);
    c.outlined(capsule({31, top}, {31, locked ? 52.0f : 34.0f}, 4.5f), metal, kInk, 2.5f);
    c.outlined(box({50, 66}, {30, 22}, 6), locked ? Rgba8{240, 180, 30, 255} : kGreen, kInk);
    c.fill(circle({50, 62}, 6), kInk);
    c.fill(box({50, 72}, {2.5f, 8}), kInk);
}

}  // namespace content::symbols
