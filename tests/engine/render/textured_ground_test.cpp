// Textured grounds: a plane laid over another shows where it lies, the one under it elsewhere,
// however the frame's lay orders its work; a ground that a mesh reaches under keeps its picture
// and hides what lies below it.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/test_world.h"

namespace eng {
namespace {

Node& ground(test::TestWorld& tw, const char* name, float side, const std::string& texture) {
    Node& n = tw.world->create(name);
    n.set_local_scale({side, 1, side});
    auto& r = n.add<MeshRenderer>();
    r.set_mesh(Mesh::plane);
    r.set_shared_material(std::make_shared<Material>());
    r.shared_material()->set_color("_Color", {1, 1, 1, 1});
    r.shared_material()->set_texture(texture);
    return n;
}

// A 200x300 screen and a camera looking down at the origin from above and behind.
void view_from_above(test::TestWorld& tw) {
    tw.platform.screen = {200, 300};
    tw.enter_scene("Grounds");
    Node& cam = tw.world->create("cam");
    cam.set_tag("MainCamera");
    cam.set_local_position({0, 8, -10});
    cam.set_local_euler({38.66f, 0, 0});
    cam.add<Camera>();
}

TEST(TexturedGround, ANearPlaneOverAFarOneShowsWhereItLies) {
    test::TestWorld tw;
    view_from_above(tw);
    ground(tw, "far", 40.0f, "red");
    ground(tw, "near", 0.6f, "blue");
    const Image red(8, 8, {200, 30, 30, 255}), blue(8, 8, {30, 30, 200, 255});
    const auto lookup = [&](const std::string& name) {
        return name == "red" ? &red : name == "blue" ? &blue : nullptr;
    };
    for (int threads : {1, 3}) {
        FrameRenderer renderer(nullptr, lookup, threads);
        const Image frame = renderer.render(*tw.world);
        // The near plane (6 units a side about the origin) fills the middle of the view.
        const Vec3 middle = Camera::main(*tw.world)->world_to_screen({0, 0, 0}, 200, 300);
        const Rgba8 at_middle = frame.at(static_cast<int>(middle.x), 300 - static_cast<int>(middle.y));
        EXPECT_GT(at_middle.b, at_middle.r) << threads << " threads: the far plane is over the near one";
        EXPECT_GT(frame.at(5, 5).r, frame.at(5, 5).b) << threads << " threads: the far plane is missing";
    }
}

TEST(TexturedGround, KeepsItsPictureAndHidesWhatReachesUnderIt) {
    test::TestWorld tw;
    view_from_above(tw);
    ground(tw, "ground", 4.0f, "blue");
    // A red post standing in the ground: its lower half lies under it.
    Node& post = tw.world->create("post");
    post.set_local_position({0, 0, 0});
    post.set_local_scale({1, 4, 1});
    auto& r = post.add<MeshRenderer>();
    r.set_mesh(Mesh::box);
    r.set_shared_material(std::make_shared<Material>());
    r.shared_material()->set_color("_Color", {1, 0, 0, 1});
    const Image blue(8, 8, {30, 30, 200, 255});
    const auto lookup = [&](const std::string& name) { return name == "blue" ? &blue : nullptr; };
    const Camera& camera = *Camera::main(*tw.world);
    const auto pixel = [&](const Image& frame, Vec3 world) {
        const Vec3 at = camera.world_to_screen(world, 200, 300);
        return frame.at(static_cast<int>(at.x), 300 - static_cast<int>(at.y));
    };
    for (int threads : {1, 3}) {
        FrameRenderer renderer(nullptr, lookup, threads);
        const Image frame = renderer.render(*tw.world);
        const Rgba8 beside = pixel(frame, {2.5f, 0, 2.5f});
        EXPECT_GT(beside.b, 150) << threads << " threads: the ground lost its picture";
        EXPECT_LT(beside.r, 100) << threads << " threads: the ground lost its picture";
        EXPECT_GT(pixel(frame, {0, 1.5f, 0}).r, 100) << threads << " threads: the post above the ground is missing";
        // Seen from above and behind, the buried half would show just in front of the post's foot.
        EXPECT_GT(pixel(frame, {0, 0, -0.9f}).b, 150) << threads << " threads: the buried half shows";
    }
}

// A ground something reaches under keeps its colours from frame to frame: frames that hide it
// behind a box, show it again, move what stands on it and turn the camera come out as a renderer
// drawing each afresh draws them.
TEST(TexturedGround, KeptColoursMatchAGroundPaintedAfresh) {
    test::TestWorld tw;
    view_from_above(tw);
    ground(tw, "ground", 1.5f, "checks");
    Image checks(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            checks.at(x, y) = {static_cast<std::uint8_t>(40 + 13 * x), static_cast<std::uint8_t>(200 - 11 * y),
                               static_cast<std::uint8_t>((x + y) % 2 ? 220 : 30), 255};
    const auto lookup = [&](const std::string& name) { return name == "checks" ? &checks : nullptr; };
    const auto add_box = [&](const char* name, Vec3 at, Vec3 scale, Vec4 colour) -> Node& {
        Node& n = tw.world->create(name);
        n.set_local_position(at);
        n.set_local_scale(scale);
        auto& r = n.add<MeshRenderer>();
        r.set_mesh(Mesh::box);
        r.set_shared_material(std::make_shared<Material>());
        r.shared_material()->set_color("_Color", colour);
        return n;
    };
    Node& post = add_box("post", {0, 0, 0}, {1, 4, 1}, {1, 0, 0, 1});
    // Near the eye, over the lower half of the view.
    Node& screen = add_box("screen", {0, 5, -6}, {6, 0.2f, 3}, {0.2f, 0.8f, 0.2f, 1});
    FrameRenderer kept(nullptr, lookup, 3);
    const auto afresh = [&] { return FrameRenderer(nullptr, lookup, 1).render(*tw.world); };
    EXPECT_TRUE(kept.render(*tw.world) == afresh()) << "first frame";
    screen.set_local_position({0, 5, -30});
    EXPECT_TRUE(kept.render(*tw.world) == afresh()) << "the hidden rows shown again";
    post.set_local_position({1.5f, 0, 2});
    EXPECT_TRUE(kept.render(*tw.world) == afresh()) << "the post moved";
    tw.world->find("cam")->set_local_euler({40.0f, 3.0f, 0});
    EXPECT_TRUE(kept.render(*tw.world) == afresh()) << "the camera turned";
}

}  // namespace
}  // namespace eng
