// A frame renderer knows when the frame it drew last is still the frame: every kind of change a
// frame shows is seen, and a world that shows no change is not drawn again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/backend/desktop/font.h"
#include "engine/core/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "tests/support/test_world.h"

namespace eng {
namespace {

// A camera over a ground and a box, and a UI with two overlapping pictures under a panel, a label
// and a text element, all drawn once.
struct Shown {
    // The renderer keeps the font's address and a lookup that captures this, so a Shown must stay
    // where it was built. The lookup knows one name and gives null for others.
    Shown() : renderer(&font, [this](const std::string& name) { return name == "checker" ? &checker : nullptr; }) {
        tw.platform.screen = {240, 320};
        tw.enter_scene("Changes");
        camera_node = &tw.world->create("cam");
        camera_node->set_tag("MainCamera");
        camera_node->set_local_position({0, 10, -6});
        // Tilted 60 degrees down from a height of 10, the middle of the view meets the ground at z
        // = -6 + 10 / tan 60, about -0.2, so the box at the origin is in plain sight. Its centre
        // is about 10.8 units ahead, which is why the far clip of 5 in the cases below changes the
        // frame.
        camera_node->set_local_euler({60, 0, 0});
        camera = &camera_node->add<Camera>();
        ground = &mesh(Mesh::plane, {0, 0, 0}, Vec3(2.0f), {0.2f, 0.6f, 0.2f, 1.0f});
        box = &mesh(Mesh::box, {0, 1, 0}, Vec3(2.0f), {0.9f, 0.2f, 0.1f, 1.0f});
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                checker.at(x, y) = (x + y) % 2 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255};

        Node& ui = tw.world->create("ui");
        root = &ui.add<UIRoot>();
        panel = &ui.add<Panel>();
        // Both pictures are 600 wide and centred on their positions, so they share x from -500 to
        // -100. The picture_depth case needs that overlap: the front one going from depth 2 to 0
        // puts it under the back one, which shows only where they cross.
        front = &picture(ui, {-400, 600}, {1, 1, 0, 1}, 2);
        back = &picture(ui, {-200, 600}, {0, 0, 1, 1}, 1);
        label = &ui.add_child("label").add<Label>();
        label->node().set_local_position({0, -600, 0});
        label->set_text("Pounce");
        label->set_font_size(160);
        text = &ui.add_child("text").add<Text>();
        text->node().set_local_position({0, -1100, 0});
        text->set_text("text");
        text->set_size(160);
        text->set_color({1, 1, 1, 1});
        // The case tests also step once between their change and the next question to the
        // renderer, so this frame and theirs are reached the same way.
        tw.step();
        // Kept by value as the reference frame, so that drawing again with the same renderer
        // cannot alter it.
        first = renderer.render(*tw.world);
    }
    MeshRenderer& mesh(Mesh kind, Vec3 at, Vec3 scale, Vec4 colour) {
        Node& n = tw.world->create("mesh");
        n.set_local_position(at);
        n.set_local_scale(scale);
        auto& r = n.add<MeshRenderer>();
        r.set_mesh(kind);
        r.shared_material()->set_color("_Color", colour);
        return r;
    }
    UITexture& picture(Node& ui, Vec2 at, Vec4 colour, int depth) {
        Node& n = ui.add_child("pic");
        n.set_local_position({at.x, at.y, 0});
        auto& p = n.add<UITexture>();
        p.set_width(600);
        p.set_height(600);
        p.set_color(colour);
        p.set_depth(depth);
        return p;
    }

    // The font and the checker image come before the renderer that points at them, and so are
    // destroyed after it.
    Font font;
    Image checker{8, 8};
    FrameRenderer renderer;
    test::TestWorld tw;
    // These point into nodes and components owned by the world in tw. The node_destroyed case
    // removes the box's node, after which box must not be used.
    Node* camera_node;
    Camera* camera;
    MeshRenderer* ground;
    MeshRenderer* box;
    UIRoot* root;
    Panel* panel;
    UITexture* front;
    UITexture* back;
    Label* label;
    Text* text;
    Image first;
};

// One named change to a freshly built Shown. Cases share no state, so their order does not matter.
struct Case {
    std::string name;
    std::function<void(Shown&)> act;
};

// The name becomes part of the test's name, so it has to be unique within its suite and hold no
// spaces or punctuation beyond the underscore.
std::string case_name(const ::testing::TestParamInfo<Case>& p) { return p.param.name; }

class Seen : public ::testing::TestWithParam<Case> {};

// The first check proves the renderer starts out up to date, without which the later "not up to
// date" would say nothing about the change. After the second drawing it must be up to date again,
// so the renderer has to remember the new state and not just notice that the old one is gone.
TEST_P(Seen, AndDrawnAgain) {
    Shown s;
    ASSERT_TRUE(s.renderer.up_to_date(*s.tw.world));
    GetParam().act(s);
    s.tw.step();
    EXPECT_FALSE(s.renderer.up_to_date(*s.tw.world));
    const Image& now = s.renderer.render(*s.tw.world);
    // Each case is a change a player would see: a case that draws the same frame tests nothing.
    EXPECT_NE(now, s.first);
    EXPECT_TRUE(s.renderer.up_to_date(*s.tw.world));
}

// Each case changes one thing, so a failure names the kind of change that went unseen. A new
// property that affects the frame needs a case here, with a value far enough from the one in Shown
// to alter pixels.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Seen,
    ::testing::
        Values(Case{"node_moved",
                    [](Shown& s) {
                        s.box->node().set_local_position({1, 1, 0});
                    }},
               Case{"node_turned",
                    [](Shown& s) {
                        s.box->node().set_local_euler({0, 30, 0});
                    }},
               Case{"node_scaled", [](Shown& s) { s.box->node().set_local_scale(Vec3(3.0f)); }},
               Case{"node_hidden", [](Shown& s) { s.box->node().set_active(false); }},
               Case{"node_destroyed", [](Shown& s) { s.tw.world->destroy(s.box->node()); }},
               Case{"node_made",
                    [](Shown& s) {
                        // Adds a mesh to the left of the box, so a renderer that compares only the
                        // meshes it already knew would miss it.
                        s.mesh(Mesh::sphere, {-2, 1, 0}, Vec3(1.5f), {1, 1, 1, 1});
                    }},
               Case{"renderer_disabled", [](Shown& s) { s.box->set_enabled(false); }},
               Case{"mesh_kind", [](Shown& s) { s.box->set_mesh(Mesh::sphere); }},
               Case{"material_colour",
                    [](Shown& s) {
                        s.box->shared_material()->set_color("_Color", {0.1f, 0.2f, 0.9f, 1});
                    }},
               Case{"material_float", [](Shown& s) { s.ground->shared_material()->set_float("_Metallic", 0.9f); }},
               Case{"material_shader", [](Shown& s) { s.box->shared_material()->set_shader(find_shader("Unlit")); }},
               Case{"material_texture", [](Shown& s) { s.ground->shared_material()->set_texture("checker"); }},
               Case{"material_swapped",
                    [](Shown& s) {
                        // Here the old material is not edited but replaced by another object,
                        // which a check of the old material alone would not notice.
                        auto m = std::make_shared<Material>();
                        m->set_color("_Color", {1, 1, 1, 1});
                        s.box->set_shared_material(m);
                    }},
               Case{"camera_field_of_view", [](Shown& s) { s.camera->set_field_of_view(30.0f); }},
               Case{"camera_background",
                    [](Shown& s) {
                        s.camera->set_background({0.5f, 0.5f, 0.9f});
                    }},
               Case{"camera_orthographic", [](Shown& s) { s.camera->set_orthographic(true); }},
               Case{"camera_far_clip", [](Shown& s) { s.camera->set_far_clip(5.0f); }},
               Case{"camera_untagged", [](Shown& s) { s.camera_node->set_tag("Untagged"); }},
               Case{"picture_colour",
                    [](Shown& s) {
                        s.front->set_color({1, 0, 1, 1});
                    }},
               Case{"picture_size", [](Shown& s) { s.front->set_width(300); }},
               Case{"picture_depth", [](Shown& s) { s.front->set_depth(0); }},
               Case{"picture_named", [](Shown& s) { s.front->set_texture("checker"); }},
               Case{"panel_alpha", [](Shown& s) { s.panel->set_alpha(0.5f); }},
               Case{"label_text", [](Shown& s) { s.label->set_text("Pounced"); }},
               Case{"label_size", [](Shown& s) { s.label->set_font_size(100); }},
               Case{"label_colour", [](Shown& s) { s.label->set_color({1, 0, 0, 1}); }},
               Case{"label_wrap", [](Shown& s) { s.label->set_width(300); }},
               Case{"text_text", [](Shown& s) { s.text->set_text("texts"); }},
               Case{"text_size", [](Shown& s) { s.text->set_size(100); }},
               Case{
                   "text_colour",
                   [](Shown& s) {
                       s.text->set_color({0, 1, 0, 1});
                   }},
               Case{"ui_width", [](Shown& s) { s.root->set_manual_width(1500); }},
               Case{"screen_size", [](Shown& s) { s.tw.platform.screen = {240, 300}; }}),
    case_name);

class Unseen : public ::testing::TestWithParam<Case> {};

// The opposite check: a renderer that always reported a change would pass every case above but
// fail here. The frame is also compared with the first, so the answer is shown to be true and not
// just convenient.
TEST_P(Unseen, AndNotDrawnAgain) {
    Shown s;
    GetParam().act(s);
    s.tw.step();
    EXPECT_TRUE(s.renderer.up_to_date(*s.tw.world));
    EXPECT_EQ(s.renderer.render(*s.tw.world), s.first) << "it was right: the frame is the same";
}

// Time passing, values set to what they already were and a name that is not drawn must all go
// unnoticed.
INSTANTIATE_TEST_SUITE_P(
    NoChange, Unseen,
    ::testing::Values(Case{"frames", [](Shown& s) { s.tw.steps(5); }},
                      Case{"same_values",
                           [](Shown& s) {
                               // These repeat the values set in Shown, so the two have to be
                               // changed together. A renderer that took any call of a setter for a
                               // change would fail here.
                               s.box->node().set_local_position({0, 1, 0});
                               s.box->set_mesh(Mesh::box);
                               s.box->shared_material()->set_color("_Color", {0.9f, 0.2f, 0.1f, 1.0f});
                               // Shown never sets the field of view, so this case also relies on
                               // 60 being the camera's default.
                               s.camera->set_field_of_view(60.0f);
                               s.front->set_color({1, 1, 0, 1});
                               s.label->set_text("Pounce");
                               s.text->set_size(160);
                               s.panel->set_alpha(1.0f);
                           }},
                      Case{"renamed", [](Shown& s) { s.box->node().set_name("crate"); }}),
    case_name);

}  // namespace
}  // namespace eng
