/*
 * Checks that the alpha and colour tweens write their value into whatever the node carries: a
 * widget, a panel or a renderer's material. Each test attaches tweens, steps a simulated clock and
 * reads the value back from the target. Both tweens run at their default length, which the
 * expected values put at one second.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_alpha.h"
#include "engine/tween/tween_color.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "tests/support/test_world.h"

namespace {

using eng::TweenAlpha;
using eng::TweenColor;
using eng::Vec4;

struct Faded {
    // The world must stay the first member: the node references below are initialised from it, in
    // order of declaration.
    test::TestWorld tw;
    eng::Node& label = tw.world->create("label");
    eng::Node& panel = tw.world->create("panel");
    eng::Node& mesh = tw.world->create("mesh");

    Faded() {
        label.add<eng::Label>();
        panel.add<eng::Panel>();
        mesh.add<eng::MeshRenderer>().shared_material()->set_color("_Color", {0.2f, 0.4f, 0.6f, 1.0f});
        for (eng::Node* n : {&label, &panel, &mesh}) {
            auto& t = n->add<TweenAlpha>();
            t.from = 1.0f;
            t.to = 0.0f;
        }
    }
};

TEST(TweenAlpha, FadesAWidgetAPanelOrARendererAndStopsAtTheEnd) {
    Faded f;
    f.tw.step(0.5f);
    EXPECT_FLOAT_EQ(f.label.get<eng::Label>()->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(f.panel.get<eng::Panel>()->alpha(), 0.5f);
    const Vec4 c = f.mesh.get<eng::MeshRenderer>()->shared_material()->color("_Color");
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.2f) << "only the alpha changes";
    // This brings the total to 1.5 seconds, past the end, so the alpha must hold at 0 and the
    // tween must have disabled itself.
    f.tw.steps(2, 0.5f);
    EXPECT_FLOAT_EQ(f.label.get<eng::Label>()->alpha(), 0.0f);
    EXPECT_FALSE(f.label.get<TweenAlpha>()->enabled());
}

TEST(TweenAlpha, IgnoringTheTimeScaleFadesWhilePausedAndJumpToEndFinishes) {
    Faded f;
    // With the clock's scale at zero only the label's tween moves, as it alone ignores the scale;
    // the panel stays at 1 until jump_to_end.
    f.tw.platform.clock.time_scale = 0.0f;
    f.label.get<TweenAlpha>()->ignore_time_scale = true;
    f.tw.step(0.25f);
    EXPECT_FLOAT_EQ(f.label.get<eng::Label>()->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(f.panel.get<eng::Panel>()->alpha(), 1.0f);
    f.panel.get<TweenAlpha>()->jump_to_end();
    EXPECT_FLOAT_EQ(f.panel.get<eng::Panel>()->alpha(), 0.0f);
    EXPECT_FALSE(f.panel.get<TweenAlpha>()->enabled());
}

TEST(TweenColor, TintsAWidgetOrARendererAndPlayForwardStartsOver) {
    test::TestWorld tw;
    eng::Node& pic = tw.world->create("pic");
    pic.add<eng::UITexture>();
    eng::Node& mesh = tw.world->create("mesh");
    mesh.add<eng::MeshRenderer>();
    for (eng::Node* n : {&pic, &mesh}) {
        auto& t = n->add<TweenColor>();
        t.from = {1, 0, 0, 1};
        t.to = {0, 0, 1, 0};
        t.style = eng::TweenRepeat::loop;
    }
    tw.step(0.25f);
    // A quarter of the way, red is 1 + (0 - 1) * 0.25 = 0.75 and blue 0.25; alpha is blended like
    // the other channels.
    const Vec4 expected{0.75f, 0.0f, 0.25f, 0.75f};
    EXPECT_EQ(pic.get<eng::UITexture>()->color(), expected);
    EXPECT_EQ(mesh.get<eng::MeshRenderer>()->shared_material()->color("_Color"), expected);
    pic.get<TweenColor>()->play_forward();
    // No step lies between the call and this check, so play_forward itself must write the start
    // colour.
    EXPECT_EQ(pic.get<eng::UITexture>()->color(), Vec4(1, 0, 0, 1));
}

}  // namespace
