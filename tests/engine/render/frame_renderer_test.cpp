/*
 * Renders small scenes and judges them by single pixels, by counts of lit rows or by comparing
 * whole frames. Most tests fill a Scene with meshes and pictures and render it through a renderer
 * made for that one frame. The tests of bands keep their renderers across two frames instead,
 * because a renderer holds on to the ground it drew and must put it back correctly. There the
 * single-threaded frame is the reference for the others.
 */
#include "engine/render/frame_renderer.h"

#include <gtest/gtest.h>

#include "engine/backend/desktop/font.h"
#include "engine/core/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "tests/support/test_world.h"

namespace eng {
namespace {

// Black, so that pixels nothing was drawn on read as zero and blended values are easy to predict.
constexpr Vec3 kSky{0.0f, 0.0f, 0.0f};

// The camera hangs 10 units above the origin and looks straight down, so the middle of the frame
// shows the origin and a mesh with a greater y is nearer to the eye.
struct Scene {
    explicit Scene(int w = 200, int h = 200) {
        tw.platform.screen = {w, h};
        tw.enter_scene("Render");
        Node& cam = tw.world->create("cam");
        cam.set_tag("MainCamera");
        cam.set_local_position({0, 10, 0});
        cam.set_local_euler({90, 0, 0});
        cam.add<Camera>().set_background(kSky);
    }
    Node& mesh(Mesh kind, Vec3 at, Vec3 scale, Vec4 colour, Vec3 euler = Vec3(0.0f)) {
        Node& n = tw.world->create("mesh");
        n.set_local_position(at);
        n.set_local_scale(scale);
        n.set_local_euler(euler);
        auto& r = n.add<MeshRenderer>();
        r.set_mesh(kind);
        // A material of its own, so that colouring one mesh cannot recolour another.
        r.set_shared_material(std::make_shared<Material>());
        r.shared_material()->set_color("_Color", colour);
        return n;
    }
    // Made on first use and then shared, so a scene without pictures or labels has no UI root, and
    // all pictures of a scene hang under the same one.
    UIRoot& ui() {
        if (!root) root = &tw.world->create("ui").add<UIRoot>();
        return *root;
    }
    UITexture& picture(const std::string& texture, Vec2 at, int size, Vec4 colour, int depth) {
        Node& n = ui().node().add_child("pic");
        n.set_local_position({at.x, at.y, 0});
        auto& p = n.add<UITexture>();
        p.set_texture(texture);
        p.set_width(size);
        p.set_height(size);
        p.set_color(colour);
        p.set_depth(depth);
        return p;
    }
    // A new renderer for each call, so nothing carries over from an earlier frame. The image is
    // returned by value because the renderer is gone when the call ends.
    Image render(FrameRenderer::TextureLookup lookup = {}, Font* font = nullptr) {
        FrameRenderer r(font, std::move(lookup));
        return r.render(*tw.world);
    }
    test::TestWorld tw;
    UIRoot* root = nullptr;
};

int brightness(Rgba8 p) { return p.r + p.g + p.b; }

TEST(FrameRenderer, EveryMeshKindShowsItsColourWhereTheCameraLooks) {
    struct Case {
        Mesh mesh;
        Vec3 scale, euler;
    };
    // The quad is turned by 90 degrees to face the camera above it.
    const Case cases[] = {{Mesh::plane, Vec3(0.3f), {}},
                          {Mesh::box, Vec3(2.0f), {}},
                          {Mesh::sphere, Vec3(2.0f), {}},
                          {Mesh::quad, Vec3(2.0f), {90, 0, 0}},
                          {Mesh::cylinder, Vec3(2.0f), {}}};
    for (const Case& c : cases) {
        Scene s;
        s.mesh(c.mesh, {0, 0, 0}, c.scale, {0.9f, 0.1f, 0.1f, 1.0f}, c.euler);
        const Rgba8 p = s.render().at(100, 100);
        // Full red would be about 230 and green about 26; the wide limits leave room for shading.
        EXPECT_GT(p.r, 100) << static_cast<int>(c.mesh);
        EXPECT_LT(p.g, 60) << static_cast<int>(c.mesh);
    }
}

TEST(FrameRenderer, LightFromTheUpperLeftShadesASphere) {
    Scene s;
    s.mesh(Mesh::sphere, {0, 0, 0}, Vec3(4.0f), {0.8f, 0.8f, 0.8f, 1.0f});
    const Image f = s.render();
    EXPECT_GT(brightness(f.at(75, 75)), brightness(f.at(125, 125)) + 30);
}

TEST(FrameRenderer, MetallicChangesTheGround) {
    Scene plain, metal;
    plain.mesh(Mesh::plane, {0, 0, 0}, Vec3(2.0f), {0.3f, 0.5f, 0.3f, 1.0f});
    metal.mesh(Mesh::plane, {0, 0, 0}, Vec3(2.0f), {0.3f, 0.5f, 0.3f, 1.0f})
        .get<MeshRenderer>()
        ->shared_material()
        ->set_float("_Metallic", 0.8f);
    const Image a = plain.render(), b = metal.render();
    // A metallic ground must gain light in some places and lose it in others, so a change that
    // only brightens or only darkens the whole frame fails. The margin of 20 is on the sum of
    // three channels.
    int brighter = 0, darker = 0;
    for (int y = 0; y < 200; y += 10)
        for (int x = 0; x < 200; x += 10) {
            brighter += brightness(b.at(x, y)) > brightness(a.at(x, y)) + 20;
            darker += brightness(b.at(x, y)) + 20 < brightness(a.at(x, y));
        }
    EXPECT_GT(brighter, 0) << "a sheen";
    EXPECT_GT(darker, 0) << "darker away from it";
}

TEST(FrameRenderer, HiddenMeshesDrawNothingAndAlphaBlends) {
    Scene s;
    s.mesh(Mesh::plane, {0, -1, 0}, Vec3(2.0f), {0.1f, 0.1f, 0.9f, 1.0f});
    const Image ground = s.render();
    s.mesh(Mesh::box, {-3, 0, 0}, Vec3(2.0f), {1, 0, 0, 1}).set_active(false);
    s.mesh(Mesh::box, {3, 0, 0}, Vec3(2.0f), {1, 0, 0, 1}).get<MeshRenderer>()->set_enabled(false);
    // Compares the whole frame, so even one stray pixel from the inactive or the disabled box
    // would fail.
    EXPECT_EQ(s.render(), ground);
    s.mesh(Mesh::box, {0, 0, 0}, Vec3(2.0f), {1, 0, 0, 0.5f});
    const Rgba8 mixed = s.render().at(100, 100);
    EXPECT_GT(mixed.r, 60);
    EXPECT_GT(mixed.b, 60);
}

TEST(FrameRenderer, AGroundHidesWhatLiesUnderItAndNothingAbove) {
    Scene s;
    s.mesh(Mesh::plane, {0, 0, 0}, Vec3(2.0f), {0.1f, 0.6f, 0.1f, 1.0f});
    // With a height of 2 this box reaches up to y = -1, entirely below the ground at 0, while the
    // next one stands on it.
    s.mesh(Mesh::box, {-3, -2, 0}, Vec3(2.0f), {1, 0, 0, 1});
    s.mesh(Mesh::box, {3, 1, 0}, Vec3(2.0f), {1, 0, 0, 1});
    const Image f = s.render();
    EXPECT_LT(f.at(60, 100).r, 60) << "under the ground";
    EXPECT_GT(f.at(150, 100).r, 100) << "on the ground";
}

TEST(FrameRenderer, PicturesByDepthThenHierarchyAMissingOneAsARoundedPlate) {
    Scene s;
    const Image white(8, 8, {255, 255, 255, 255});
    // A null answer is what makes a picture missing.
    const auto lookup = [&](const std::string& name) { return name == "white" ? &white : nullptr; };
    // UI units: the root is 2000 wide, so 10 units are one pixel here.
    s.picture("white", {-300, 0}, 600, {1, 1, 1, 1}, 5);
    s.picture("missing", {-300, 0}, 600, {0, 1, 0, 1}, 1);
    // Ten units a pixel puts the centre at column 140 and the edges at 100 and 180, rows 60 to
    // 140. Pixel (101, 61) is therefore just inside its corner and shows the black sky only if the
    // corner is rounded.
    s.picture("missing", {400, 0}, 800, {0, 0, 1, 1}, 0);
    const Image f = s.render(lookup);
    EXPECT_EQ(f.at(70, 100), (Rgba8{255, 255, 255, 255})) << "the deeper picture is on top";
    EXPECT_EQ(f.at(140, 100), (Rgba8{0, 0, 255, 255})) << "a missing picture still shows";
    EXPECT_EQ(f.at(101, 61), (Rgba8{0, 0, 0, 255})) << "its corners are round";
}

TEST(FrameRenderer, PanelsFadeWhatIsBelowThem) {
    Scene s;
    UITexture& p = s.picture("missing", {0, 0}, 1000, {1, 1, 1, 1}, 0);
    s.ui().node().add<Panel>().set_alpha(0.5f);
    // White at half alpha over black: 0.5 rounds to 128.
    EXPECT_EQ(s.render().at(100, 100).r, 128);
    p.set_alpha(0.0f);
    EXPECT_EQ(s.render().at(100, 100).r, 0);
}

// Rows of the frame with any lit pixel.
int inked_rows(const Image& f) {
    // Only red above half brightness counts as lit, so the faint edges of letters do not add rows.
    // The break makes a row count once however many lit pixels it has.
    int rows = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            if (f.at(x, y).r > 128) {
                ++rows;
                break;
            }
    return rows;
}

TEST(FrameRenderer, LabelsKeepTheirSizeInUiUnitsOnEveryScreen) {
    Font font;
    int heights[2];
    const int widths[2] = {1080, 540};
    for (int i = 0; i < 2; ++i) {
        Scene s(widths[i], widths[i] * 16 / 9);
        Label& l = s.ui().node().add_child("label").add<Label>();
        l.set_text("Pounce");
        l.set_font_size(200);
        heights[i] = inked_rows(s.render({}, &font));
    }
    // Two blank frames would satisfy the ratio below, as 0 is twice 0, so the small label must
    // really be there.
    EXPECT_GT(heights[1], 20);
    // 200 of 2000 units are 108 pixels on the wide screen and 54 on the narrow one. The tolerance
    // covers rounding of letter edges to whole rows.
    EXPECT_NEAR(heights[0], 2 * heights[1], 4);
}

TEST(FrameRenderer, LabelsWrapToTheirWidth) {
    Font font;
    Scene s(1000, 1000);
    Label& l = s.ui().node().add_child("label").add<Label>();
    l.set_text("one two three four");
    l.set_font_size(100);
    const int one_line = inked_rows(s.render({}, &font));
    // 600 units are 300 pixels here, too narrow for the four words on one line, so the lit rows
    // must grow by more than half.
    l.set_width(600);
    EXPECT_GT(inked_rows(s.render({}, &font)), one_line * 3 / 2);
}

// Meshes the eye stands in or beside, meshes past the frame's edges, mirrored and see-through
// ones: bands drawn on several threads give the same bytes as one thread.
TEST(FrameRenderer, BandsOnSeveralThreadsMatchOneThread) {
    // Neither side divides evenly by four, so the bands cannot all be equally high.
    Scene s(203, 157);
    s.mesh(Mesh::plane, {0, -2, 0}, Vec3(3.0f), {0.2f, 0.6f, 0.2f, 1.0f});
    // Spans y from 9.3 to 10.3 and so encloses the camera at 10, as does the sphere after it.
    s.mesh(Mesh::box, {0, 9.8f, 0}, {6, 1, 6}, {0.8f, 0.8f, 0.2f, 0.5f});
    s.mesh(Mesh::sphere, {0, 10, 0}, Vec3(3.0f), {0.9f, 0.3f, 0.3f, 0.4f});
    Node& moving = s.mesh(Mesh::sphere, {7, 0, 0}, Vec3(5.0f), {0.2f, 0.3f, 0.9f, 1.0f});
    // The negative x scale mirrors the cylinder, which reverses the winding of its triangles.
    s.mesh(Mesh::cylinder, {-2, 1, 3}, {-2, 3, 2}, {0.9f, 0.5f, 0.1f, 1.0f}, {30, 20, 10});
    s.mesh(Mesh::box, {30, 0, 0}, Vec3(2.0f), {1, 1, 1, 1});
    for (int i = 0; i < 12; ++i)
        s.mesh(
            Mesh::sphere,
            {-4.0f + 0.7f * static_cast<float>(i), 0.1f * static_cast<float>(i), -3.0f + 0.5f * static_cast<float>(i)},
            Vec3(1.5f), {0.1f * static_cast<float>(i), 0.5f, 0.7f, i % 3 == 0 ? 0.6f : 1.0f});
    s.picture("", {10, 20}, 60, {1, 1, 1, 0.5f}, 0);
    // The last argument is the number of threads.
    FrameRenderer one(nullptr, {}, 1), four(nullptr, {}, 4);
    const Image expected = one.render(*s.tw.world);
    EXPECT_TRUE(four.render(*s.tw.world) == expected);
    // A second frame puts the kept ground back where the first one drew.
    moving.set_local_position({5, 0, 1});
    EXPECT_TRUE(four.render(*s.tw.world) == one.render(*s.tw.world));
}

// A crowd in one corner and pictures over it: the bands are cut thin where that work lies, and
// still draw the bytes one thread does, on the first frame and on one that puts the ground back.
TEST(FrameRenderer, BandsCutByTheirWorkMatchOneThread) {
    Scene s(300, 600);
    s.mesh(Mesh::plane, {0, -2, 0}, Vec3(3.0f), {0.2f, 0.6f, 0.2f, 1.0f});
    std::vector<Node*> crowd;
    // Sixty overlapping meshes within half a unit across. The division i / 10 is meant to be
    // whole, giving six rows of ten, and every seventh mesh is see-through, so drawing order
    // matters too.
    for (int i = 0; i < 60; ++i)
        crowd.push_back(&s.mesh(i % 2 ? Mesh::sphere : Mesh::box,
                                {-1.5f + 0.05f * static_cast<float>(i % 10), 0.02f * static_cast<float>(i),
                                 -6.0f + 0.06f * static_cast<float>(i / 10)},
                                Vec3(0.8f), {0.1f, 0.02f * static_cast<float>(i), 0.7f, i % 7 == 0 ? 0.5f : 1.0f}));
    for (int i = 0; i < 6; ++i) s.picture("", {-60.0f + 6.0f * static_cast<float>(i), 150}, 80, {1, 1, 1, 0.5f}, i);
    FrameRenderer one(nullptr, {}, 1), eight(nullptr, {}, 8);
    EXPECT_TRUE(eight.render(*s.tw.world) == one.render(*s.tw.world));
    const std::vector<int>& edges = eight.band_edges();
    // Edges are the rows where bands meet, one more than there are bands. More than three edges
    // means at least three bands, and the list is not empty when its ends are read below.
    ASSERT_GT(edges.size(), 3u);
    EXPECT_EQ(edges.front(), 0);
    EXPECT_EQ(edges.back(), 600);
    int thinnest = 600, thickest = 0;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        thinnest = std::min(thinnest, edges[i] - edges[i - 1]);
        thickest = std::max(thickest, edges[i] - edges[i - 1]);
    }
    // Evenly cut bands would differ by a row or so; a factor above two shows that the cuts
    // followed the work.
    EXPECT_GT(thickest, 2 * thinnest);
    // Moving the whole crowd uncovers ground drawn over in the first frame, which the second must
    // restore in every band.
    for (Node* n : crowd) n->set_local_position(n->local_position() + Vec3(0.3f, 0.0f, 0.2f));
    EXPECT_TRUE(eight.render(*s.tw.world) == one.render(*s.tw.world));
}

// A crowd far past any play draws its round meshes coarser, a sphere beside it too; a crowd
// within the budget leaves the sphere's look alone.
TEST(FrameRenderer, ACrowdPastTheTriangleBudgetDrawsCoarser) {
    // Keeps only the right half, where the lone sphere stands. The crowd is stacked on one spot in
    // the left half, so any difference between two results comes from the sphere itself being
    // drawn otherwise.
    const auto right_half = [](int crowd) {
        Scene s(400, 200);
        s.mesh(Mesh::sphere, {3, 0, 0}, Vec3(4.0f), {0.9f, 0.6f, 0.2f, 1.0f});
        for (int i = 0; i < crowd; ++i) s.mesh(Mesh::sphere, {-3, 0, 0}, Vec3(4.0f), {0.2f, 0.6f, 0.9f, 1.0f});
        const Image frame = s.render();
        std::vector<Rgba8> half;
        for (int y = 0; y < 200; ++y)
            for (int x = 200; x < 400; ++x) half.push_back(frame.at(x, y));
        return half;
    };
    const auto alone = right_half(0);
    EXPECT_EQ(right_half(50), alone);
    EXPECT_NE(right_half(800), alone);
}

}  // namespace
}  // namespace eng
