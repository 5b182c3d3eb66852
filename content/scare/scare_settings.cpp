#include "content/scare/scare_settings.h"

#include <cmath>
#include <string>

#include "content/common/build.h"
#include "content/scare/scare_sets.h"
#include "engine/core/world.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Node;
using eng::Vec3;
using eng::Vec4;

// The floor under the walk, a textured plane reaching from under the camera to past the backdrop.
void floor(Node& parent, const char* texture, float tiling, Vec4 tint) {
    Node& f = part(parent, "floor", Mesh::plane, {0, kFloorY, 20}, {5.0f, 1, 4.6f}, tint);
    auto& material = *f.get<eng::MeshRenderer>()->shared_material();
    material.set_texture(texture);
    material.set_float("_Tiling", tiling);
}

// A sky from a pale horizon to a deep top, in bands too thin to tell apart.
void sky(Node& yard, float z) {
    constexpr int kBands = 24;
    constexpr float kBottom = kFloorY - 1.0f, kTop = 30.0f;
    const float band = (kTop - kBottom) / kBands;
    const Vec4 horizon = rgb(120, 140, 182), top = rgb(34, 46, 98);
    for (int i = 0; i < kBands; ++i) {
        const float t = static_cast<float>(i) / (kBands - 1);
        unlit(part(yard, "sky", Mesh::quad, {0, kBottom + band * (static_cast<float>(i) + 0.5f), z + 0.01f * i},
                   {80, band * 1.02f, 1}, mix(horizon, top, std::sqrt(t))));
    }
}

// A full moon with a soft halo of light around it and a few grey seas.
void moon(Node& parent, Vec3 at, float radius) {
    Node& m = parent.add_child("moon");
    m.set_local_position(at);
    const float halo[] = {3.2f, 2.3f, 1.6f};
    const int glow[] = {26, 40, 60};
    for (int i = 0; i < 3; ++i)
        unlit(part(m, "moon_halo", Mesh::sphere, {0, 0, 0.3f - 0.1f * i}, {radius * halo[i], radius * halo[i], 0.01f},
                   rgb(225, 232, 255, glow[i])));
    unlit(part(m, "moon_disc", Mesh::sphere, {0, 0, 0}, {radius, radius, 0.01f}, rgb(250, 248, 228)));
    const Vec3 seas[] = {{-0.25f, 0.2f, -0.02f}, {0.2f, -0.15f, -0.02f}, {-0.05f, -0.3f, -0.02f}};
    const float sizes[] = {0.38f, 0.3f, 0.22f};
    for (int i = 0; i < 3; ++i)
        unlit(part(m, "moon_sea", Mesh::sphere, seas[i] * radius, {radius * sizes[i], radius * sizes[i], 0.01f},
                   rgb(214, 214, 200)));
}

// Stars scattered over the upper sky by a fixed sequence, brighter and dimmer.
void stars(Node& parent, float z) {
    std::uint32_t s = 12345u;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 70; ++i) {
        const float x = -30.0f + 60.0f * next(), y = 8.0f + 22.0f * next(), size = 0.08f + 0.12f * next();
        unlit(part(parent, "star", Mesh::sphere, {x, y, z}, {size, size, 0.01f},
                   rgb(255, 250, 225, 150 + static_cast<int>(100 * next()))));
    }
}

// Far trees and hills as dark blue silhouettes against the horizon.
void skyline(Node& yard) {
    const Vec4 hills = rgb(40, 56, 72), trees = rgb(28, 40, 52);
    const float hill_x[] = {-26, -12, 2, 16, 28};
    const float hill_h[] = {4.0f, 3.0f, 4.6f, 3.4f, 4.2f};
    for (int i = 0; i < 5; ++i)
        part(yard, "hill", Mesh::sphere, {hill_x[i], kFloorY, 43}, {18, hill_h[i] * 2, 2}, hills);
    const float tree_x[] = {-17, -9.5f, 10, 19};
    const float tree_h[] = {7.0f, 5.0f, 6.0f, 8.0f};
    for (int i = 0; i < 4; ++i) {
        const float h = tree_h[i];
        part(yard, "trunk", Mesh::box, {tree_x[i], kFloorY + h * 0.3f, 40}, {0.6f, h * 0.6f, 0.6f}, trees);
        for (int k = 0; k < 3; ++k)
            part(yard, "crown", Mesh::sphere,
                 {tree_x[i] + (k - 1) * h * 0.18f, kFloorY + h * (0.62f + 0.12f * (k % 2)), 40},
                 {h * 0.5f, h * 0.45f, 2.5f}, trees);
    }
}

// A picket fence at the end of the lawn, its boards catching the moonlight.
void fence(Node& yard, float z) {
    const Vec4 wood = rgb(150, 146, 150), rail = rgb(118, 114, 120);
    // Wide enough to run past the view's edges on a 3:4 tablet.
    for (int i = 0; i < 47; ++i) {
        const float x = -23.0f + static_cast<float>(i);
        part(yard, "picket", Mesh::box, {x, kFloorY + 0.9f, z}, {0.5f, 1.8f, 0.12f}, wood);
        part(yard, "picket_tip", Mesh::box, {x, kFloorY + 1.8f, z}, {0.36f, 0.36f, 0.12f}, wood, {0, 0, 45});
    }
    for (float y : {0.55f, 1.4f}) part(yard, "rail", Mesh::box, {0, kFloorY + y, z + 0.12f}, {47, 0.2f, 0.1f}, rail);
}

void moonlit_yard(eng::World& w) {
    Node& yard = w.create("Yard");
    floor(yard, "ground_yard", 8.0f, rgb(255, 255, 255));
    sky(yard, 46);
    stars(yard, 45.5f);
    moon(yard, {7, 15, 45}, 1.7f);
    skyline(yard);
    fence(yard, 34);
}

// The back wall of a room in lamp light, with a night window, curtains, a skirting board, a
// picture and a standing lamp.
void room_wall(Node& room, float z) {
    const Vec4 paper = rgb(150, 162, 192), stripe = rgb(138, 150, 182);
    unlit(part(room, "wall", Mesh::quad, {0, 12, z + 0.2f}, {80, 34, 1}, paper));
    for (int i = -14; i <= 14; ++i)
        unlit(part(room, "wall_stripe", Mesh::quad, {i * 2.0f, 12, z + 0.1f}, {0.5f, 34, 1}, stripe));
    part(room, "skirting", Mesh::box, {0, kFloorY + 0.35f, z - 0.1f}, {80, 0.7f, 0.2f}, rgb(236, 232, 222));

    // The window: a frame round the night sky, the moon in it, curtains drawn aside.
    Node& window = room.add_child("window");
    window.set_local_position({-5, kFloorY + 6.5f, z - 0.05f});
    unlit(part(window, "window_sky", Mesh::quad, {0, 0, 0}, {5, 6, 1}, rgb(40, 56, 110)));
    moon(window, {1.1f, 1.6f, -0.02f}, 0.7f);
    for (float x : {-2.6f, 0.0f, 2.6f})
        part(window, "window_bar", Mesh::box, {x, 0, -0.1f}, {0.25f, 6.4f, 0.2f}, rgb(240, 238, 230));
    for (float y : {-3.1f, 0.0f, 3.1f})
        part(window, "window_bar", Mesh::box, {0, y, -0.1f}, {5.4f, 0.25f, 0.2f}, rgb(240, 238, 230));
    part(window, "sill", Mesh::box, {0, -3.3f, -0.35f}, {6.2f, 0.3f, 0.7f}, rgb(240, 238, 230));
    for (float side : {-1.0f, 1.0f})
        for (int fold = 0; fold < 3; ++fold)
            unlit(part(window, "curtain", Mesh::quad, {side * (3.1f + 0.45f * fold), 0.3f, -0.3f - 0.01f * fold},
                       {0.55f, 7.2f, 1}, fold % 2 ? rgb(214, 168, 72) : rgb(232, 188, 92)));

    Node& frame = room.add_child("picture");
    frame.set_local_position({5.5f, kFloorY + 7.0f, z - 0.05f});
    part(frame, "picture_frame", Mesh::box, {0, 0, 0}, {3.4f, 2.6f, 0.15f}, rgb(120, 80, 50));
    unlit(part(frame, "picture_sky", Mesh::quad, {0, 0.3f, -0.1f}, {2.8f, 1.4f, 1}, rgb(150, 190, 230)));
    unlit(part(frame, "picture_field", Mesh::quad, {0, -0.65f, -0.1f}, {2.8f, 0.7f, 1}, rgb(210, 190, 110)));

    // The lamp whose light the room is seen by.
    Node& lamp = room.add_child("lamp");
    lamp.set_local_position({9.5f, kFloorY, z - 2.0f});
    part(lamp, "lamp_foot", Mesh::cylinder, {0, 0.05f, 0}, {1.2f, 0.05f, 1.2f}, rgb(60, 60, 66));
    part(lamp, "lamp_pole", Mesh::cylinder, {0, 2.5f, 0}, {0.12f, 2.5f, 0.12f}, rgb(60, 60, 66));
    unlit(part(lamp, "lamp_glow", Mesh::sphere, {0, 5.4f, -0.3f}, {4.6f, 3.6f, 0.01f}, rgb(255, 236, 180, 40)));
    unlit(part(lamp, "lamp_shade", Mesh::cylinder, {0, 5.4f, 0}, {1.8f, 0.75f, 1.8f}, rgb(255, 226, 150)));
}

void lit_room(eng::World& w) {
    Node& room = w.create("Room");
    floor(room, "ground_wood", 7.0f, rgb(255, 255, 255));
    room_wall(room, 34);
}

}  // namespace

// Pale moonlight notes over the yard; deep blue ink over the room's light wall.
const ScareSetting kMoonlitYard{moonlit_yard, rgb(214, 228, 255, 235)};
const ScareSetting kLitRoom{lit_room, rgb(46, 60, 140, 235)};

}  // namespace content
