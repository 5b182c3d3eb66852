/*
 * Checks that a picture drawn by a perspective camera can be turned into what the same camera
 * would draw after rotating in place. view_from and on_screen work out where points land, and the
 * map from turned_view is held against them; draw_turned then moves an image through such a map.
 * The last test runs the path through FrameRenderer, comparing reused frames with ones drawn from
 * nothing.
 */
#include "engine/render/turned_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/test_world.h"

namespace eng {
namespace {

constexpr int kW = 300, kH = 500;

glm::mat4 view_from(Vec3 eye, Vec3 degrees) {
    const glm::mat4 proj = glm::perspective(glm::radians(60.0f), static_cast<float>(kW) / kH, 0.3f, 1000.0f);
    glm::mat4 turn(1.0f);
    turn = glm::rotate(turn, glm::radians(degrees.z), Vec3(0, 0, 1));
    turn = glm::rotate(turn, glm::radians(degrees.x), Vec3(1, 0, 0));
    turn = glm::rotate(turn, glm::radians(degrees.y), Vec3(0, 1, 0));
    // The turn stands left of lookAt, so it acts in eye space and leaves the eye where it is. Each
    // glm::rotate multiplies on the right, so a point turns about y first, then x, then z.
    return proj * turn * glm::lookAt(eye, Vec3(0.0f), Vec3(0, 1, 0));
}

glm::dvec2 on_screen(const glm::mat4& view_proj, Vec3 p) {
    const glm::vec4 c = view_proj * glm::vec4(p, 1.0f);
    // After the divide by w, y points up while pixel rows run down, hence the flip: (0, 0) lands
    // at (150, 250).
    return {0.5 * kW * (c.x / c.w + 1.0), 0.5 * kH * (1.0 - c.y / c.w)};
}

TEST(TurnedView, FindsWhereTheOldViewSawEachPoint) {
    const Vec3 eye(0, 8, -10);
    const glm::mat4 from = view_from(eye, Vec3(0.0f));
    for (const Vec3 turn :
         {Vec3(0.1f, 0, 0), Vec3(0, -0.1f, 0), Vec3(0, 0, 0.1f), Vec3(0.07f, -0.05f, 0.09f), Vec3(3.0f, 2.0f, -4.0f)}) {
        const glm::mat4 to = view_from(eye, turn);
        const auto map = turned_view(from, to, kW, kH);
        ASSERT_TRUE(map.has_value());
        EXPECT_FALSE(holds_still(*map, kW, kH, 0.01));
        // Near and far, on the ground and above it: a turn about the eye ignores depth.
        for (const Vec3 p : {Vec3(0, 0, 0), Vec3(-3, 0, 2), Vec3(4, 1, 20), Vec3(1, 2.5f, -3)}) {
            const glm::dvec2 now = on_screen(to, p), then = on_screen(from, p);
            // The map takes a pixel of the turned view back to the old one, and its result is a
            // pixel only after the divide by q.z.
            const glm::dvec3 q = *map * glm::dvec3(now, 1.0);
            EXPECT_NEAR(q.x / q.z, then.x, 0.01) << turn.x << " " << turn.y << " " << turn.z;
            EXPECT_NEAR(q.y / q.z, then.y, 0.01) << turn.x << " " << turn.y << " " << turn.z;
        }
    }
    const auto same = turned_view(from, from, kW, kH);
    ASSERT_TRUE(same.has_value());
    EXPECT_TRUE(holds_still(*same, kW, kH, 1e-3));
    // An orthographic view has no eye point to turn about, so no map comes back even for two equal
    // matrices.
    const glm::mat4 flat = glm::ortho(-5.0f, 5.0f, -8.0f, 8.0f, 0.3f, 100.0f);
    EXPECT_FALSE(turned_view(flat, flat, kW, kH).has_value());
}

TEST(TurnedView, MovesThePictureAndRepeatsItsEdges) {
    Image picture(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            picture.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
    // Two pixels right and one up: the output at (x, y) shows the picture at (x + 2, y - 1).
    const glm::dmat3 shift(1, 0, 0, 0, 1, 0, 2, -1, 1);
    // glm takes matrix values column by column, so 2, -1 above is the translation: output (1, 3)
    // reads source (3, 2).
    Image out(8, 6);
    draw_turned(picture, shift, out);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Reads past the border are clamped: x = 6 asks for column 8 and gets 7, and y = 0
            // asks for row -1 and gets 0.
            EXPECT_EQ(out.at(x, y).r, std::min(x + 2, 7)) << x << "," << y;
            EXPECT_EQ(out.at(x, y).g, std::max(y - 1, 0)) << x << "," << y;
        }
}

// A textured ground under a shaking camera: each shaken frame is the kept ground turned, close to
// laying it afresh, and once the camera is back the frame is the first one again, byte for byte.
TEST(TurnedView, AShakenCameraSeesTheKeptGroundTurned) {
    test::TestWorld tw;
    tw.platform.screen = {kW, kH};
    tw.enter_scene("Shake");
    Node& cam = tw.world->create("cam");
    cam.set_tag("MainCamera");
    cam.set_local_position({0, 8, -10});
    cam.set_local_euler({38.66f, 0, 0});
    cam.add<Camera>();
    Node& ground = tw.world->create("ground");
    ground.set_local_scale({6, 1, 6});
    auto& r = ground.add<MeshRenderer>();
    r.set_mesh(Mesh::plane);
    r.set_shared_material(std::make_shared<Material>());
    r.shared_material()->set_color("_Color", {1, 1, 1, 1});
    r.shared_material()->set_texture("stripes");
    Image stripes(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            stripes.at(x, y) = ((x / 4 + y / 8) % 2) ? Rgba8{230, 200, 90, 255} : Rgba8{40, 90, 50, 255};
    const auto lookup = [&](const std::string& name) { return name == "stripes" ? &stripes : nullptr; };
    // One renderer lives through all the frames so that it can keep the ground; the new one made
    // for each laid image has nothing to reuse.
    FrameRenderer renderer(nullptr, lookup);
    const Image first = renderer.render(*tw.world);
    const Vec3 rest = cam.local_euler();
    for (const Vec3 turn : {Vec3(0.1f, 0, 0), Vec3(-0.05f, 0.1f, -0.1f)}) {
        cam.set_local_euler(rest + turn);
        const Image shaken = renderer.render(*tw.world);
        const Image laid = FrameRenderer(nullptr, lookup).render(*tw.world);
        long off = 0, moved = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The stripe greens are 200 and 90, so a gap above 40 means a different stripe,
                // not slight blending. Fewer than 3000 of the 150000 pixels may stray.
                off += std::abs(shaken.at(x, y).g - laid.at(x, y).g) > 40 ? 1 : 0;
                moved += shaken.at(x, y) == first.at(x, y) ? 0 : 1;
            }
        EXPECT_LT(off, kW * kH / 50) << "a shaken frame strays from the ground laid afresh";
        EXPECT_GT(moved, kW * kH / 50) << "a shaken frame shows the ground unturned";
    }
    // The saved angles are set back instead of subtracting the turn, because float rounding could
    // leave the camera slightly off and the comparison below is exact.
    cam.set_local_euler(rest);
    EXPECT_EQ(renderer.render(*tw.world), first);
}

}  // namespace
}  // namespace eng
