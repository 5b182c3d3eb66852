// Animals and scare things, as a person knows them at a glance: bold shapes, dark outlines.
#include "content/pictures/symbols.h"

namespace content::symbols {

using eng::Rgba8;
using eng::Vec2;

// Painted back to front: legs and feelers first, so that head and body hide their inner ends, then
// the body over the lower head.
void ladybug(Canvas& c) {
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            const float y = 42.0f + 16.0f * static_cast<float>(i);
            // The legs start at heights 42, 58 and 74 and end at 34, 58 and 82, so they fan out.
            // Each begins on the middle line, under the body.
            c.fill(capsule({50, y}, {50.0f + side * 44.0f, y - 8.0f + 8.0f * static_cast<float>(i)}, 2.5f), kBlack);
        }
    c.fill(capsule({44, 16}, {34, 4}, 2.0f), kBlack);
    c.fill(capsule({56, 16}, {66, 4}, 2.0f), kBlack);
    c.outlined(circle({50, 24}, 15), kBlack, kInk);
    c.fill(circle({43, 19}, 3.5f), kWhite);
    c.fill(circle({57, 19}, 3.5f), kWhite);
    c.outlined(circle({50, 58}, 33), {165, 20, 20, 255}, kInk);
    c.fill(capsule({50, 27}, {50, 90}, 2.0f), kBlack);
    const Vec2 spots[] = {{35, 45}, {65, 45}, {31, 66}, {69, 66}, {41, 81}, {59, 81}};
    for (Vec2 s : spots) c.fill(circle(s, 6.5f), kBlack);
    // Alpha 200 lets about a fifth of what lies beneath show through the highlight.
    c.fill(ellipse({38, 36}, 7, 4, -35), {235, 120, 110, 200});
}

void mouse(Canvas& c) {
    const Rgba8 fur{160, 160, 172, 255}, pink{245, 160, 180, 255};
    // The tail goes first, so that the body covers its root, near {19, 68}.
    c.outlined(arc({16, 50}, 18, 4.0f, 80, 250), pink, kInk, 1.5f);
    c.outlined(ellipse({46, 62}, 32, 22), fur, kInk);
    c.outlined(ellipse({74, 54}, 20, 15, -15), fur, kInk);
    // The ear follows the head, so that its whole outline stays visible.
    c.outlined(circle({64, 34}, 14), fur, kInk);
    c.fill(circle({64, 34}, 8), pink);
    c.fill(ellipse({34, 84}, 7, 3.5f), pink);
    c.fill(ellipse({62, 84}, 7, 3.5f), pink);
    c.fill(circle({80, 48}, 3.5f), kBlack);
    c.fill(circle({81, 47}, 1.2f), kWhite);
    c.outlined(circle({93, 58}, 4), pink, kInk, 1.5f);
    c.fill(capsule({88, 60}, {99, 53}, 0.7f), kInk);
    c.fill(capsule({88, 62}, {99, 66}, 0.7f), kInk);
}

void beetle(Canvas& c) {
    const Rgba8 shell{120, 60, 185, 255}, dark{30, 20, 42, 255};
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            const float y = 40.0f + 17.0f * static_cast<float>(i);
            const float tip = 50.0f + side * 42.0f;
            // Each leg is two strokes sharing a knee 32 out, just past the shell's half width of
            // 27. From 40 the front leg rises to 36 at the knee and 34 at the tip; from 74 the
            // rear one drops to 78 and 80.
            c.fill(capsule({50, y}, {50.0f + side * 32.0f, y - 4.0f + 4.0f * static_cast<float>(i)}, 2.5f), dark);
            c.fill(capsule({50.0f + side * 32.0f, y - 4.0f + 4.0f * static_cast<float>(i)},
                           {tip, y + 6.0f * static_cast<float>(i - 1)}, 2.0f),
                   dark);
        }
    c.fill(capsule({45, 16}, {36, 3}, 2.0f), dark);
    c.fill(capsule({55, 16}, {64, 3}, 2.0f), dark);
    c.outlined(ellipse({50, 22}, 13, 10), dark, kInk);
    c.outlined(ellipse({50, 60}, 27, 34), shell, kInk);
    c.fill(capsule({50, 28}, {50, 93}, 1.8f), dark);
    c.fill(ellipse({39, 48}, 6, 12, 15), {200, 165, 240, 190});
}

void fish(Canvas& c) {
    const Rgba8 body{255, 190, 45, 255}, fin{255, 215, 150, 255};
    // The fish faces left. Tail and fin come before the body, which hides their inner edges, so
    // they seem to grow out of it.
    c.outlined(polygon({{72, 50}, {97, 26}, {92, 50}, {97, 74}}), fin, kInk);
    c.outlined(polygon({{34, 34}, {52, 14}, {62, 34}}), fin, kInk);
    c.outlined(ellipse({44, 50}, 34, 21), body, kInk);
    // From -50 to 50 degrees the arc bulges towards the tail, reaching x 45.
    c.fill(arc({30, 50}, 15, 2.5f, -50, 50), {220, 120, 20, 255});
    c.fill(capsule({52, 38}, {52, 62}, 3.0f), {255, 250, 240, 255});
    c.fill(circle({22, 45}, 6.5f), kWhite);
    c.fill(circle({20, 45}, 3.5f), kBlack);
}

void butterfly(Canvas& c) {
    const Rgba8 wing{40, 85, 215, 255}, low{115, 60, 200, 255};
    for (int side : {-1, 1}) {
        // Multiplying both offset and tilt by side mirrors the wings: 30 degrees on the right, -30
        // on the left.
        c.outlined(ellipse({50.0f + side * 22.0f, 36}, 22, 17, side * 30.0f), wing, kInk);
        c.outlined(ellipse({50.0f + side * 17.0f, 68}, 15, 13, side * -20.0f), low, kInk);
        c.fill(circle({50.0f + side * 26.0f, 33}, 6.0f), kWhite);
        c.fill(circle({50.0f + side * 18.0f, 70}, 4.0f), {255, 220, 80, 255});
    }
    c.fill(capsule({48, 20}, {38, 4}, 1.5f), kBlack);
    c.fill(capsule({52, 20}, {62, 4}, 1.5f), kBlack);
    c.fill(circle({38, 4}, 3), kBlack);
    c.fill(circle({62, 4}, 3), kBlack);
    // The body comes last and covers the wings' inner ends and the feelers' roots.
    c.outlined(capsule({50, 22}, {50, 84}, 4.5f), kBlack, kInk, 1.5f);
}

void fly(Canvas& c) {
    const Rgba8 wing{200, 225, 250, 200}, body{60, 62, 70, 255};
    for (int side : {-1, 1}) {
        // The wing colour is translucent and outlined lays its line colour under the whole wing,
        // so ink tints all of it, not just the rim.
        c.outlined(ellipse({50.0f + side * 24.0f, 58}, 24, 11, side * 35.0f), wing, kInk, 2.0f);
        for (int i = 0; i < 3; ++i)
            c.fill(capsule({50, 48.0f + 8.0f * static_cast<float>(i)},
                           {50.0f + side * 26.0f, 38.0f + 20.0f * static_cast<float>(i)}, 1.5f),
                   kBlack);
    }
    c.outlined(ellipse({50, 72}, 13, 17), body, kInk);
    c.outlined(circle({50, 48}, 14), body, kInk);
    c.outlined(circle({50, 28}, 11), body, kInk);
    // Set 9 off the middle with a radius of 8, the eyes reach past the head's 11 and bulge.
    c.outlined(circle({41, 25}, 8), {200, 30, 30, 255}, kInk, 2.0f);
    c.outlined(circle({59, 25}, 8), {200, 30, 30, 255}, kInk, 2.0f);
    // Both glints sit up and to the left, not mirrored, as light from one side would put them.
    c.fill(circle({39, 22}, 2.5f), {255, 170, 170, 255});
    c.fill(circle({57, 22}, 2.5f), {255, 170, 170, 255});
}

void bird(Canvas& c) {
    const Rgba8 body{70, 150, 230, 255}, wing{40, 90, 180, 255}, beak{255, 170, 30, 255};
    // The bird faces right. Tail and legs come before the body, which hides where they join it.
    c.outlined(polygon({{28, 52}, {4, 40}, {8, 62}}), wing, kInk);
    c.fill(capsule({44, 74}, {40, 92}, 2.0f), beak);
    c.fill(capsule({56, 74}, {58, 92}, 2.0f), beak);
    c.outlined(ellipse({46, 58}, 28, 21), body, kInk);
    c.outlined(circle({70, 36}, 16), body, kInk);
    c.outlined(polygon({{84, 30}, {99, 38}, {84, 44}}), beak, kInk, 2.0f);
    c.outlined(ellipse({40, 56}, 18, 11, -15), wing, kInk, 2.0f);
    // Follows the wing, because the two overlap and the pale belly is to lie on top.
    c.fill(ellipse({52, 66}, 14, 8), {210, 235, 255, 255});
    c.fill(circle({74, 32}, 4), kBlack);
    c.fill(circle({75, 31}, 1.3f), kWhite);
}

void cat(Canvas& c) {
    // Black, as the scare play's first cat is; its whiskers and mouth drawn light on the fur.
    const Rgba8 fur{48, 46, 58, 255}, pink{250, 170, 180, 255}, light{225, 225, 232, 255};
    for (int side : {-1, 1}) {
        // Both layers of the ear come before the head, which covers their bases.
        c.outlined(polygon({{50.0f + side * 34.0f, 44}, {50.0f + side * 30.0f, 6}, {50.0f + side * 8.0f, 30}}), fur,
                   kInk);
        c.fill(polygon({{50.0f + side * 29.0f, 36}, {50.0f + side * 28.0f, 16}, {50.0f + side * 16.0f, 30}}), pink);
    }
    c.outlined(ellipse({50, 58}, 38, 32), fur, kInk);
    for (int side : {-1, 1}) {
        c.fill(ellipse({50.0f + side * 16.0f, 52}, 8, 9), {200, 232, 80, 255});
        c.fill(ellipse({50.0f + side * 16.0f, 52}, 2.2f, 8), kBlack);
        // The whiskers start at 68, 72 and 76 and end at 62, 70 and 78, so they spread outwards.
        for (int i = 0; i < 3; ++i)
            c.fill(capsule({50.0f + side * 18.0f, 68.0f + 4.0f * static_cast<float>(i)},
                           {50.0f + side * 46.0f, 62.0f + 8.0f * static_cast<float>(i)}, 0.9f),
                   light);
    }
    c.fill(polygon({{44, 64}, {56, 64}, {50, 71}}), pink);
    c.fill(arc({44, 72}, 6, 2, 0, 150), light);
    // Mirrors the arc above: a sweep from a0 to a1 becomes 180 - a1 to 180 - a0, here 30 to 180.
    // The two meet at {50, 72}, just under the nose.
    c.fill(arc({56, 72}, 6, 2, 30, 180), light);
}

void wolf(Canvas& c) {
    const Rgba8 fur{120, 125, 140, 255}, light{215, 215, 225, 255};
    for (int side : {-1, 1})
        c.outlined(polygon({{50.0f + side * 34.0f, 36}, {50.0f + side * 36.0f, 2}, {50.0f + side * 12.0f, 24}}), fur,
                   kInk);
    // Covers the ears' lower edges and narrows to a muzzle 12 wide at y 95.
    c.outlined(polygon({{16, 34}, {50, 20}, {84, 34}, {80, 62}, {56, 95}, {44, 95}, {20, 62}}), fur, kInk);
    c.fill(polygon({{38, 58}, {62, 58}, {56, 92}, {44, 92}}), light);
    for (int side : {-1, 1}) {
        // The inner corner lies lower, at 48 against 40, which gives the slanted stare.
        c.fill(polygon({{50.0f + side * 8.0f, 48}, {50.0f + side * 26.0f, 40}, {50.0f + side * 22.0f, 50}}),
               {255, 210, 40, 255});
        c.fill(circle({50.0f + side * 17.0f, 46}, 2.5f), kBlack);
    }
    c.outlined(ellipse({50, 88}, 7, 5), kBlack, kInk, 1.0f);
}

void zombie(Canvas& c) {
    const Rgba8 skin{130, 190, 110, 255}, dark{50, 80, 45, 255};
    c.outlined(box({50, 54}, {32, 38}, 14), skin, kInk);
    // Laid over the face and just as wide, 18 to 82; the dips at 20 and 22 let skin show below the
    // face's top at 16.
    c.fill(polygon({{18, 30}, {26, 8}, {36, 22}, {46, 4}, {56, 20}, {68, 6}, {76, 22}, {84, 12}, {82, 32}}), dark);
    c.outlined(circle({36, 48}, 11), kWhite, kInk, 2.0f);
    c.fill(circle({38, 50}, 4), kBlack);
    c.fill(capsule({58, 42}, {72, 56}, 2.5f), kInk);
    c.fill(capsule({72, 42}, {58, 56}, 2.5f), kInk);
    c.fill(capsule({30, 76}, {70, 74}, 2.5f), kInk);
    for (int i = 0; i < 5; ++i) {
        // Stitches at 34, 42, 50, 58 and 66 stay within the mouth's 30 to 70.
        const float x = 34.0f + 8.0f * static_cast<float>(i);
        c.fill(capsule({x, 69}, {x, 81}, 1.5f), kInk);
    }
    c.fill(capsule({62, 22}, {74, 30}, 1.5f), {150, 40, 40, 255});
}

void vacuum(Canvas& c) {
    const Rgba8 body{225, 50, 60, 255}, grey{150, 150, 160, 255};
    // The hose ends at 330 degrees near {79, 28}, where the pipe begins; its other end, near {34,
    // 44}, disappears under the body painted later.
    c.fill(arc({58, 40}, 24, 6, 170, 330), grey);
    c.fill(capsule({78, 27}, {86, 84}, 3.5f), grey);
    c.outlined(box({86, 88}, {13, 5}, 3), kBlack, kInk, 2.0f);
    c.outlined(box({36, 62}, {28, 20}, 10), body, kInk);
    c.fill(box({36, 56}, {18, 6}, 4), {255, 150, 150, 255});
    c.outlined(circle({20, 84}, 9), kBlack, kInk, 2.0f);
    c.outlined(circle({52, 84}, 9), kBlack, kInk, 2.0f);
    c.fill(circle({20, 84}, 3), grey);
    c.fill(circle({52, 84}, 3), grey);
}

}  // namespace content::symbols
