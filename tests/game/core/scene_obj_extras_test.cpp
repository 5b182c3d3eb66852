/*
 * Checks the scene helpers one at a time in a bare test world. They find nodes by name or depth,
 * convert and compare node lists, compute scores and distances, start fades and colour tweens,
 * load templates from a folder and draw test lines. Most cases build a small tree by hand and
 * compare what comes back with exact nodes or names. Failures show in different ways, as a null or
 * empty result, an error in the log or an exception, and the tests pin down which.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_alpha.h"
#include "engine/tween/tween_color.h"
#include "engine/ui/widget.h"
#include "game/core/SceneObj_manager.h"
#include "tests/support/test_world.h"

namespace {

using eng::Node;
using eng::Vec3;

class SceneObjExtras : public testing::Test {
protected:
    test::TestWorld tw;
    SceneObj_manager ugm{*tw.world};

    std::vector<std::string> names(const NodeArray& nodes) const {
        std::vector<std::string> out;
        // A reference to a destroyed node tests false, so it shows as "none" instead of being
        // followed.
        for (const auto& n : nodes) out.push_back(n ? n->name() : "none");
        return out;
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& l : tw.log->lines)
            if (l.level == eng::LogLevel::error) out.push_back(l.text);
        return out;
    }
};

TEST_F(SceneObjExtras, FindDeepChildSearchesAChildsWholeSubtreeBeforeItsNextSibling) {
    Node& root = tw.world->create("target");
    Node& first = root.add_child("first");
    Node& deep = first.add_child("inner").add_child("target");
    root.add_child("target");
    // Three nodes bear the name. The root is not tested, and the one two levels below "first" wins
    // over the root's direct child because that subtree is finished first.
    EXPECT_EQ(ugm.FindDeepChild(root, "target"), &deep);
    EXPECT_EQ(ugm.FindDeepChild(deep, "target"), nullptr) << "the parent itself is not tested";
}

TEST_F(SceneObjExtras, OnlyOneChildIsTheOnlyChildOrTheFirstOfTheName) {
    Node& lone = tw.world->create("lone");
    Node& only = lone.add_child("whatever");
    // A lone child is returned whatever its name; the name matters only when there are several.
    EXPECT_EQ(ugm.get_onlyOne_childObj(lone, "wanted"), &only);

    Node& three = tw.world->create("three");
    three.add_child("a");
    Node& second = three.add_child("wanted");
    three.add_child("wanted");
    EXPECT_EQ(ugm.get_onlyOne_childObj(three, "wanted"), &second);
    EXPECT_TRUE(errors().empty());

    EXPECT_EQ(ugm.get_onlyOne_childObj(three, "missing"), nullptr);
    EXPECT_EQ(errors(), (std::vector<std::string>{"can not find any child !!!"}));
    // Cleared so that the next comparison sees only the errors of the childless case, which logs
    // two where a missing name logs one.
    tw.log->lines.clear();
    EXPECT_EQ(ugm.get_onlyOne_childObj(only, "wanted"), nullptr);
    EXPECT_EQ(errors(), (std::vector<std::string>{"child cound 안 맞아 ", "can not find any child !!!"}));
}

TEST_F(SceneObjExtras, FindByNameGivesEveryActiveNodeOfTheNameWithItsNameBackOrNone) {
    Node& a = tw.world->create("bug");
    Node& holder = tw.world->create("holder");
    Node& b = holder.add_child("bug");
    tw.world->create("bug").set_active(false);
    Node& c = tw.world->create("bug");
    const auto found = ugm.findGameObjects_byName("bug");
    ASSERT_TRUE(found);
    // The inactive bug is left out, and the one inside holder comes between its neighbours at the
    // top level.
    EXPECT_EQ(*found, (NodeArray{&a, &b, &c}));
    EXPECT_EQ(names(*found), (std::vector<std::string>{"bug", "bug", "bug"}));
    // The result is an optional, so finding nothing has to be told by testing it, not by its size.
    EXPECT_FALSE(ugm.findGameObjects_byName("moth")) << "none, not an empty array";
}

TEST_F(SceneObjExtras, ScoreOutOf100IsTruncatedTowardZeroAndNotClamped) {
    struct Case {
        float min, max, current;
        int score;
    };
    // 9.99 in 0..10 is 99.9 and gives 99. -0.09 is -0.9 and gives 0, where rounding down would
    // give -1. In the reversed range 10..0, 2.5 is -7.5 / -10 = 0.75, so 75.
    for (const Case& c : {Case{0, 10, 12.5f, 125}, Case{0, 10, -0.5f, -5}, Case{0, 10, 9.99f, 99},
                          Case{0, 10, -0.09f, 0}, Case{2, 4, 3, 50}, Case{10, 0, 2.5f, 75}})
        EXPECT_EQ(ugm.get_score_max100(c.min, c.max, c.current), c.score)
            << c.current << " in " << c.min << ".." << c.max;
    // Both the distance from the minimum and the width are 0 here, so a plain division would be 0
    // / 0.
    EXPECT_EQ(ugm.get_score_max100(5, 5, 5), 0) << "an empty range gives a number, not undefined behaviour";
}

TEST_F(SceneObjExtras, InactiveNodesGoWithTheirSubtreesActiveOnesStay) {
    Node& root = tw.world->create("root");
    Node& keep = root.add_child("keep");
    Node& off = keep.add_child("off");
    off.add_child("under_off");
    off.set_active(false);
    eng::Ref<Node> off_ref(&off);
    ugm.destroy_inactive_childObj(root);
    // Only "off" was switched off; its child goes with it, while its active parent stays.
    EXPECT_FALSE(off_ref);
    EXPECT_TRUE(keep.alive());

    // The node passed in is tested as well, so an inactive root takes even its active children
    // along.
    root.set_active(false);
    ugm.destroy_inactive_childObj(root);
    EXPECT_FALSE(root.alive());
    EXPECT_FALSE(keep.alive());
}

TEST_F(SceneObjExtras, DistanceExactlyAtTheBoundIsInside) {
    Node& a = tw.world->create("a");
    Node& b = tw.world->create("b");
    // A 3-4-5 triangle, so the distance is exactly 5.
    b.set_position({3, 0, 4});
    EXPECT_TRUE(ugm.are_twoObjs_in_distance(a, b, 5.0f));
    EXPECT_FALSE(ugm.are_twoObjs_in_distance(a, b, 4.99f));
    b.set_position({3, 100, -4});
    // 3 along x plus 4 along z; the height of 100 does not count.
    EXPECT_FLOAT_EQ(ugm.get_manhattan_distance_usingXZ(a, b), 7.0f);
}

TEST_F(SceneObjExtras, CommonNodesKeepTheFirstListsOrderAndAnythingElseGivesNone) {
    Node& a = tw.world->create("a");
    Node& b = tw.world->create("b");
    Node& c = tw.world->create("c");
    const ObjList first{eng::Ref<Node>(&c), eng::Ref<Node>(&a), eng::Ref<Node>(&b)};
    // An ObjList can hold texts and numbers beside nodes. The text "c" does not stand for the node
    // of that name, and as part of the second list it is merely passed over.
    const ObjList second{eng::Ref<Node>(&a), std::string("c"), eng::Ref<Node>(&c)};
    const auto common = ugm.get_common_gameObj_between_twoArrayList(&first, &second);
    ASSERT_TRUE(common);
    EXPECT_EQ(names(*common), (std::vector<std::string>{"c", "a"}));
    // With the lists swapped the text is in the first one, and that voids the whole result.
    EXPECT_FALSE(ugm.get_common_gameObj_between_twoArrayList(&second, &first)) << "a text in the first list";
    EXPECT_FALSE(ugm.get_common_gameObj_between_twoArrayList(nullptr, &first));

    ObjList mixed = ugm.add_two_arrayList(ugm.GameObjs_to_arrayList({&a}), {std::string("x"), 3, 0.5f});
    // Destroyed after the list was built, to show that a dead node turns into "none" in the text
    // form.
    tw.world->destroy(a);
    EXPECT_EQ(ugm.Arraylist_to_stringArray(mixed), (std::vector<std::string>{"none", "x", "3", "0.5"}));
    // The list still holds a text and numbers, which cannot become nodes.
    EXPECT_THROW(ugm.Arraylist_to_gameObjects(mixed), std::runtime_error);
}

TEST_F(SceneObjExtras, FadesUseTheWidgetsTweenAndNodeFadesAddOneThatFollowsTheTimeScale) {
    Node& label_node = tw.world->create("label");
    auto& widget = label_node.add<eng::Widget>();
    widget.set_alpha(0.8f);
    EXPECT_THROW(ugm.play_tween_alpha(widget, 0.0f, 1.0f), std::runtime_error) << "the widget needs its own tween";
    auto& fade = label_node.add<eng::TweenAlpha>();
    fade.ignore_time_scale = true;
    // Switched off first, so that the check below proves that the helper turns it on.
    fade.set_enabled(false);
    ugm.play_tween_alpha(widget, 0.0f, 2.0f);
    EXPECT_TRUE(fade.enabled());
    // The fade starts from the widget's alpha at the time of the call.
    EXPECT_FLOAT_EQ(fade.from, 0.8f);
    EXPECT_FLOAT_EQ(fade.duration, 2.0f);
    EXPECT_TRUE(fade.ignore_time_scale) << "left as content set it";

    Node& mesh = tw.world->create("mesh");
    mesh.add<eng::MeshRenderer>().shared_material()->set_color("_Color", {1, 1, 1, 0.4f});
    // A node without a tween gets one here, whereas the widget version throws. Its start value
    // comes from the alpha of the material's _Color.
    ugm.play_tween_alpha(mesh, 1.0f, 0.5f);
    auto* added = mesh.get<eng::TweenAlpha>();
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->from, 0.4f);
    EXPECT_FALSE(added->ignore_time_scale);
}

TEST_F(SceneObjExtras, WidgetColourTweenIsReplacedByAFreshOneFromTheCurrentColour) {
    Node& n = tw.world->create("pic");
    auto& pic = n.add<eng::UITexture>();
    pic.set_color({0.0f, 1.0f, 0.0f, 1.0f});
    auto& old = n.add<eng::TweenColor>();
    // Set so that the false on the new tween proves that nothing was carried over from the old
    // one.
    old.ignore_time_scale = true;
    eng::Ref<eng::TweenColor> old_ref(&old);
    ugm.play_tween_color(pic, Color32{255, 0, 51, 255}, 1.0f, TweenStyle::PingPong);
    EXPECT_FALSE(old_ref) << "removed at once";
    auto* fresh = n.get<eng::TweenColor>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->from, eng::Vec4(0, 1, 0, 1));
    // Byte channels are divided by 255, so 51 becomes 0.2.
    EXPECT_EQ(fresh->to, eng::Vec4(1, 0, 0.2f, 1));
    EXPECT_EQ(fresh->style, eng::TweenRepeat::ping_pong);
    EXPECT_FALSE(fresh->ignore_time_scale);
}

TEST_F(SceneObjExtras, LoadAllGivesTheFoldersTemplatesInPathOrderBarTheException) {
    eng::Resources& res = tw.platform.resources;
    // "b" is added before "a" to show that the result is sorted by path. "BirdsX/d" shares the
    // first letters but not the folder, and "Birds/deep/c" belongs to it although it lies deeper.
    for (const char* path : {"Birds/b", "Birds/a", "Birds/deep/c", "BirdsX/d", "Other/e"})
        res.add_template(path, &tw.world->make_template(std::string(path).substr(std::string(path).rfind('/') + 1)));
    res.add_template("Birds/skip", &tw.world->make_template("skip"));
    EXPECT_EQ(names(ugm.resource_loadALL("Birds", "skip")), (std::vector<std::string>{"a", "b", "c"}));
    res.add_texture("Birds/picture", {"picture", 4, 4});
    // One texture in the folder makes the whole load throw, while asking for a single picture of
    // the wrong kind just gives null.
    EXPECT_THROW(ugm.resource_loadALL("Birds/", "skip"), std::runtime_error) << "a texture is not a template";
    ASSERT_NE(ugm.get_img_in_ResourcesFolder("Birds/picture"), nullptr);
    EXPECT_EQ(ugm.get_img_in_ResourcesFolder("Birds/a"), nullptr) << "a template is not a texture";
}

TEST_F(SceneObjExtras, TestLineReplacesEarlierLinesAndDoesNotFollowLaterMoves) {
    Node& a = tw.world->create("a");
    Node& b = tw.world->create("b");
    b.set_position({1, 2, 3});
    ugm.make_testLine_betweenObjs(b, a);
    // The line is named after its first node; making this one removes b_line, so only one test
    // line exists at a time.
    ugm.make_testLine_betweenObjs(a, b);
    EXPECT_EQ(tw.world->find("b_line"), nullptr);
    ASSERT_EQ(tw.world->find_all("a_line").size(), 1u);
    b.set_position({9, 9, 9});
    // The points were copied when the line was made, so b's old position is still there after its
    // move.
    EXPECT_EQ(tw.world->find("a_line")->get<eng::LineRenderer>()->points, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));

    const eng::MaterialRef m = ugm.MakeSimpleMaterial(SceneObj_manager::TARGET_MAT::STANDARD, {1, 0, 0, 1});
    ASSERT_NE(m->shader(), nullptr);
    EXPECT_EQ(m->shader()->name, "UI/Unlit/Detail");
    EXPECT_TRUE(m->transient);
    EXPECT_EQ(m->color("_Color"), eng::Vec4(1, 0, 0, 1));
}

}  // namespace
