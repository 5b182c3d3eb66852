// Click and hit effects: bright, bold and clear of the ground's colours.
#include <cmath>

#include "content/pictures/symbols.h"

namespace content::symbols {

using eng::Rgba8;
using eng::Vec2;

namespace {

// Corners alternate between `outer` and `inner`, 180 / points degrees apart, beginning at `turn`;
// -90 puts a tip straight up. Five points give ten corners 36 degrees apart, and zero points an
// empty list.
std::vector<Vec2> star_points(Vec2 c, float outer, float inner, int points, float turn = -90.0f) {
    std::vector<Vec2> out;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = glm::radians(turn + 180.0f * static_cast<float>(i) / static_cast<float>(points));
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

}  // namespace

void ring_burst(Canvas& c) {
    // The dark ring is 10 wide and the white one over it 7, which leaves a 1.5 unit rim on each
    // side to set the white off from a pale ground.
    c.fill(ring({50, 50}, 40, 10), {40, 28, 60, 140});
    c.fill(ring({50, 50}, 40, 7), kWhite);
    c.fill(ring({50, 50}, 28, 3), {255, 230, 90, 230});
}

void star(Canvas& c) {
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees keeps the eight rays off the axes, so none stands right
        // above the star's top tip.
        const float a = glm::radians(45.0f * static_cast<float>(i) + 22.5f);
        const Vec2 d(std::cos(a), std::sin(a));
        c.fill(capsule(Vec2(50) + d * 40.0f, Vec2(50) + d * 48.0f, 2.5f), kWhite);
    }
    c.outlined(polygon(star_points({50, 52}, 38, 16, 5)), {255, 215, 40, 255}, kInk, 4.0f);
    c.fill(polygon(star_points({44, 44}, 9, 4, 4, 0)), kWhite);
}

void paw(Canvas& c, Rgba8 colour, Rgba8 line) {
    c.outlined(ellipse({50, 64}, 22, 18), colour, line, 4.0f);
    const Vec2 toes[] = {{24, 40}, {40, 26}, {60, 26}, {76, 40}};
    for (Vec2 t : toes) c.outlined(ellipse(t, 9, 11), colour, line, 4.0f);
}

void splash(Canvas& c) {
    const Rgba8 water{120, 220, 255, 255};
    // Nine tips keep the burst from being symmetrical left to right and top to bottom at once.
    c.outlined(polygon(star_points({50, 50}, 34, 20, 9)), water, kInk, 3.5f);
    c.fill(circle({50, 50}, 16), kWhite);
    const Vec2 drops[] = {{12, 20}, {88, 24}, {90, 78}, {14, 82}, {50, 6}, {52, 96}};
    for (Vec2 d : drops) c.outlined(circle(d, 5), water, kInk, 2.5f);
}

}  // namespace content::symbols
