// The menu's title picture: a cat in mid-pounce over a trail of paw prints, reaching for a ball
// of yarn, drawn as the menu's icons are: bold shapes, dark outlines.
#include <array>
#include <utility>

#include "content/pictures/symbols.h"

namespace content::symbols {

namespace {

using eng::Rgba8;
using eng::Vec2;

// The leaping cat, facing right, in a square box: stretched out, front paws reaching, hind legs
// pushing off, tail streaming behind.
void leaping_cat(Canvas& c) {
    const Rgba8 fur{245, 150, 50, 255}, stripe{200, 100, 30, 255}, light{255, 228, 190, 255};
    const Rgba8 pink{250, 170, 180, 255};
    Shape body = unite(ellipse({50, 50}, 25, 11.5f, -8), ellipse({67, 45}, 12, 11, -8));
    body = unite(body, circle({80, 36}, 11));
    body = unite(body, polygon({{71, 31}, {73, 17}, {81, 27}}));
    body = unite(body, polygon({{82, 26}, {90, 16}, {91, 31}}));
    for (const auto& [a, b] : {std::pair{Vec2(67, 50), Vec2(93, 56)}, std::pair{Vec2(64, 54), Vec2(90, 64)},
                               std::pair{Vec2(34, 54), Vec2(12, 64)}, std::pair{Vec2(37, 57), Vec2(17, 71)}})
        body = unite(body, capsule(a, b, 3.6f));
    body = unite(body, unite(capsule({27, 47}, {15, 40}, 3.4f), capsule({15, 40}, {9, 27}, 3.8f)));
    c.outlined(body, fur, kInk, 2.2f);
    for (float x : {38.0f, 46.0f, 54.0f})
        c.fill(capsule({x, 41.0f - (x - 38.0f) * 0.14f}, {x + 3.0f, 47.0f - (x - 38.0f) * 0.14f}, 1.6f), stripe);
    c.fill(capsule({12, 33}, {10, 28}, 2.4f), stripe);
    c.fill(ellipse({52, 57}, 14, 4, -8), light);
    for (Vec2 p : {Vec2(93, 56), Vec2(90, 64)}) c.outlined(circle(p, 3.4f), light, kInk, 1.2f);
    c.fill(polygon({{74, 28}, {75, 21}, {79, 27}}), pink);
    c.fill(polygon({{84, 26}, {88, 21}, {88, 29}}), pink);
    c.fill(ellipse({87, 41}, 5, 4), light);
    c.fill(ellipse({82, 34}, 2.4f, 3.2f), {150, 220, 80, 255});
    c.fill(ellipse({82.5f, 34}, 0.8f, 2.8f), kBlack);
    c.fill(circle({91, 39}, 1.4f), pink);
    for (int i = 0; i < 2; ++i)
        c.fill(capsule({88, 42.0f + 1.6f * static_cast<float>(i)}, {98, 40.0f + 3.2f * static_cast<float>(i)}, 0.45f),
               kInk);
}

// A ball of yarn with a loose end: two crossing bands of wound thread.
void yarn(Canvas& c) {
    const Rgba8 wool{70, 120, 220, 255}, thread{170, 200, 250, 255};
    c.outlined(capsule({10, 80}, {36, 84}, 2.0f), wool, kInk, 1.5f);
    const Shape ball = circle({55, 60}, 28);
    c.outlined(ball, wool, kInk, 3.0f);
    // Each band a few arcs of one far centre, cut to the ball.
    const Shape inside = circle({55, 60}, 25);
    for (const auto& [centre, radii] : {std::pair{Vec2(10, 40), std::array{36.0f, 43.0f, 50.0f, 57.0f, 64.0f}},
                                        std::pair{Vec2(100, 100), std::array{40.0f, 47.0f, 54.0f, 61.0f, 68.0f}}})
        for (float r : radii) c.fill(intersect(ring(centre, r, 1.5f), inside), thread);
}

}  // namespace

void title_art(Canvas& c) {
    const float h = static_cast<float>(c.height()), w = static_cast<float>(c.width());
    // Paw prints rising from the lower left to where the leap began.
    const Rgba8 print{255, 236, 200, 255};
    for (int i = 0; i < 4; ++i) {
        const float size = 0.26f * h, x = 0.02f * w + static_cast<float>(i) * 0.085f * w;
        const float y = h * (0.66f - 0.1f * static_cast<float>(i)) - size / 2;
        c.set_box(x, y + (i % 2 ? -0.06f * h : 0.06f * h), size);
        paw(c, print, kInk);
    }
    c.set_box(0.5f * w - 0.72f * h, -0.17f * h, 1.45f * h);
    leaping_cat(c);
    c.set_box(w - 0.95f * h, 0.1f * h, 0.8f * h);
    yarn(c);
}

}  // namespace content::symbols
