/*
 * Checks how SceneObj_manager copies and instantiates nodes, edits transforms, stores preferences,
 * changes scenes and starts or stops scale tweens. The fixture gives each test a new world with a
 * manager built on it; a test acts through the manager, then reads nodes, preferences or the log
 * to see the effect. Tests advance time explicitly with steps, so scene changes and tweens can be
 * checked before and after a known interval. Several transform tests hang nodes under a moved,
 * turned and scaled parent, so that a mix-up of local and world values shows.
 */
#include "game/core/SceneObj_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/tweener.h"
#include "engine/ui/tween_scale.h"
#include "game/core/Tween_shortcuts.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vec3;

void expect_near(Vec3 actual, Vec3 expected, const char* what) {
    // Compares per component with an absolute tolerance of 0.001, because values converted through
    // a rotated parent pick up float rounding. The label and index tell which component failed.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " [" << i << "]";
}

class SceneObjManager : public testing::Test {
protected:
    // A parent whose local and world values differ in every respect.
    eng::Node& make_parent(const std::string& name = "Parent") {
        eng::Node& p = tw.world->create(name);
        p.set_local_position({10, -4, 2});
        p.set_local_euler({0, 90, 0});
        p.set_local_scale(Vec3(2.0f));
        return p;
    }

    // Must stay declared before ugm: members are initialised in declaration order and ugm is built
    // from *tw.world. Destruction runs in reverse, so the manager goes before its world.
    test::TestWorld tw;
    SceneObj_manager ugm{*tw.world};
};

TEST_F(SceneObjManager, CopyOfAnInactiveNodeSitsBesideItInactive) {
    eng::Node& parent = make_parent();
    eng::Node& obj = parent.add_child("Bug");
    obj.set_local_position({1, 2, 3});
    obj.set_local_euler({10, 20, 30});
    obj.set_local_scale({1, 2, 3});
    obj.set_active(false);

    // "nothing" is a marker for "keep the source's name", not a name to assign; any other text, as
    // with "Bug_2" below, becomes the name of the copy.
    eng::Node& copy = ugm.copy_obj(obj, "nothing");
    EXPECT_NE(&copy, &obj);
    EXPECT_FALSE(copy.active_self());
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.name(), "Bug");
    expect_near(copy.local_position(), obj.local_position(), "local position");
    expect_near(copy.local_euler(), obj.local_euler(), "local euler");
    expect_near(copy.local_scale(), obj.local_scale(), "local scale");

    EXPECT_EQ(ugm.copy_obj(obj, "Bug_2").name(), "Bug_2");
}

TEST_F(SceneObjManager, NothingKeepsTheNameExceptForPrefabInstances) {
    eng::Node& prefab = tw.world->make_template("Fly");
    EXPECT_EQ(ugm.create_obj(prefab, nullptr, "nothing").name(), "Fly");
    EXPECT_EQ(ugm.create_obj(prefab, nullptr, "Fly_1").name(), "Fly_1");
    // Here "nothing" is taken literally as the node's name, unlike in create_obj and copy_obj, so
    // the marker cannot be passed through to this method.
    EXPECT_EQ(ugm.creat_gameObject_from_prefab(prefab, nullptr, "nothing", nullptr).name(), "nothing");
}

TEST_F(SceneObjManager, CreateObjTakesTheTemplatesLocalPositionAndScaleUnderTheParent) {
    eng::Node& prefab = tw.world->make_template("Fly");
    prefab.set_local_position({1, 2, 3});
    prefab.set_local_scale(Vec3(0.5f));
    eng::Node& parent = make_parent();

    // The template's local values are reused as they are, so the parent still acts on them: local
    // scale 0.5 under a parent scaled by 2 gives a world scale of 1.
    eng::Node& made = ugm.create_obj(prefab, &parent, "nothing");
    EXPECT_EQ(made.parent(), &parent);
    expect_near(made.local_position(), {1, 2, 3}, "local position");
    expect_near(made.local_scale(), Vec3(0.5f), "local scale");
}

TEST_F(SceneObjManager, PrefabUnderAParentWithoutPlacementKeepsTheTemplatesWorldPlacement) {
    eng::Node& prefab = tw.world->make_template("Effect");
    prefab.set_local_position({1, 2, 3});
    prefab.set_local_euler({0, 45, 0});
    prefab.set_local_scale(Vec3(3.0f));
    eng::Node& parent = make_parent();

    // With a null placement the template's world transform is what survives, so the local values
    // have to make up for the parent: world scale 3 under a parent scaled by 2 needs local scale
    // 1.5, and a world turn of 45 degrees under one of 90 needs -45.
    eng::Node& made = ugm.creat_gameObject_from_prefab(prefab, &parent, "Effect_1", nullptr);
    EXPECT_EQ(made.parent(), &parent);
    expect_near(made.position(), {1, 2, 3}, "world position");
    expect_near(made.euler(), {0, 45, 0}, "world euler");
    expect_near(made.lossy_scale(), Vec3(3.0f), "world scale");
}

TEST_F(SceneObjManager, PrefabWithPlacementTakesItsWorldPositionLocalScaleAndWorldRotation) {
    eng::Node& prefab = tw.world->make_template("Effect");
    prefab.set_local_scale(Vec3(7.0f));
    eng::Node& holder = make_parent("Holder");
    eng::Node& placement = holder.add_child("Spot");
    placement.set_local_position({1, 0, 0});
    placement.set_local_euler({0, 30, 0});
    placement.set_local_scale(Vec3(1.5f));

    // Position and rotation come from the placement's world values, but scale comes from its local
    // one. The spot's world scale is 2 * 1.5 = 3, yet the new node gets 1.5; the template's own 7
    // is replaced.
    eng::Node& made = ugm.creat_gameObject_from_prefab(prefab, nullptr, "Effect_1", &placement);
    expect_near(made.position(), placement.position(), "world position");
    expect_near(made.euler(), placement.euler(), "world euler");
    expect_near(made.local_scale(), Vec3(1.5f), "local scale");
}

TEST_F(SceneObjManager, ResourceFolderTemplatesAreInstancedAndAMissingOneIsTheCallersError) {
    eng::Node& prefab = tw.world->make_template("Note");
    tw.platform.resources.add_template("Prefabs/note", &prefab);
    eng::Node& parent = make_parent();

    eng::Node& made = ugm.creat_gameObject_from_ResourceFolder("Prefabs/note", &parent, "Note_1", nullptr);
    EXPECT_EQ(made.name(), "Note_1");
    EXPECT_EQ(made.parent(), &parent);
    // An unknown path throws instead of returning an empty result, so callers have to know that
    // the template exists or catch the exception.
    EXPECT_THROW(ugm.creat_gameObject_from_ResourceFolder("Prefabs/none", nullptr, "x", nullptr), std::runtime_error);
}

TEST_F(SceneObjManager, MakeMinusLocalXAdds) {
    eng::Node& obj = make_parent().add_child("Bug");
    obj.set_local_position({2, 3, 4});
    // The amount is added with its own sign: 2 + 5 = 7. Lowering x takes a negative argument.
    ugm.make_minus_localX(obj, 5.0f);
    EXPECT_EQ(obj.local_position(), Vec3(7, 3, 4));
}

TEST_F(SceneObjManager, SetGrobalRotationYSetsTheLocalAngleUnderARotatedParent) {
    eng::Node& obj = make_parent().add_child("Bird");
    obj.set_local_euler({10, 20, 30});
    ugm.set_grobal_rotation_y(obj, 45.0f);
    expect_near(obj.local_euler(), {10, 45, 30}, "local euler");
    // The parent is itself turned by 90 degrees, so a local angle of 45 cannot also be the world
    // angle. This rules out a version that writes the world rotation.
    EXPECT_GT(std::abs(obj.euler().y - 45.0f), 1.0f);
}

TEST_F(SceneObjManager, WorldSettersChangeOnlyTheirWorldComponent) {
    eng::Node& obj = make_parent().add_child("Label");
    obj.set_local_position({1, 2, 3});
    const Vec3 before = obj.position();
    // With the parent turned 90 degrees about y, a move along world x lands on the child's local
    // z. Writing local x instead would disturb world z and fail the next check.
    ugm.set_x(obj, -8.0f);
    expect_near(obj.position(), {-8.0f, before.y, before.z}, "after set_x");
    ugm.set_y(obj, 6.0f);
    expect_near(obj.position(), {-8.0f, 6.0f, before.z}, "after set_y");
    EXPECT_FLOAT_EQ(ugm.get_posX(obj), -8.0f);
    EXPECT_FLOAT_EQ(ugm.get_posY(obj), 6.0f);
}

// An empty optional means that no entry exists, which is the one situation where default_value
// decides the result.
struct BoolCase {
    std::optional<std::string> stored;
    bool default_value;
    bool expected;
};

TEST_F(SceneObjManager, StoredBooleansAreTrueOnlyForTheExactTextTRUE) {
    const std::vector<BoolCase> cases{
        {std::nullopt, true, true}, {std::nullopt, false, false}, {"TRUE", false, true},
        {"FALSE", true, false},     {"true", true, false},        {"1", true, false},
        {"", true, false},          {" TRUE", true, false},       {"TRUE ", false, false},
    };
    for (const BoolCase& c : cases) {
        // A new world for each case keeps an entry written by an earlier case from standing in for
        // a missing one.
        test::TestWorld fresh;
        SceneObj_manager m{*fresh.world};
        if (c.stored) fresh.prefs().set_text("is_using_sound", *c.stored);
        EXPECT_EQ(m.get_playerprefs_bool("is_using_sound", c.default_value), c.expected)
            << "stored '" << c.stored.value_or("<none>") << "' default " << c.default_value;
    }
}

TEST_F(SceneObjManager, SavedBooleansAreTextEntries) {
    ugm.save_playerprefs_bool("is_using_vib", false);
    EXPECT_EQ(tw.prefs().get_text("is_using_vib"), "FALSE");
    // Reading with both defaults proves that a stored FALSE is found and wins, rather than the
    // default happening to match.
    EXPECT_FALSE(ugm.get_playerprefs_bool("is_using_vib", true));
    EXPECT_FALSE(ugm.get_playerprefs_bool("is_using_vib", false));
    ugm.save_playerprefs_bool("is_using_vib", true);
    EXPECT_EQ(tw.prefs().get_text("is_using_vib"), "TRUE");
    EXPECT_TRUE(ugm.get_playerprefs_bool("is_using_vib", false));
}

TEST_F(SceneObjManager, PlusPlayerPrefsIntAddsToTheStoredOrDefaultValue) {
    // The second argument is the starting value for a missing key only. The first call gives 3 + 2
    // = 5; the next ignores its 100 and gives 5 - 7 = -2.
    ugm.plus_playerPrefs_int("count", 3, 2);
    EXPECT_EQ(tw.prefs().get_int("count"), 5);
    ugm.plus_playerPrefs_int("count", 100, -7);
    EXPECT_EQ(tw.prefs().get_int("count"), -2);
    // The sum wraps from INT_MAX to INT_MIN. Plain signed addition would be undefined behaviour
    // here.
    ugm.plus_playerPrefs_int("edge", INT_MAX, 1);
    EXPECT_EQ(tw.prefs().get_int("edge"), INT_MIN);
}

TEST_F(SceneObjManager, MoveToSceneRemembersTheSceneLeftAcrossRestarts) {
    EXPECT_EQ(ugm.get_previous_sceneName(), std::nullopt);
    tw.enter_scene("main");
    tw.world->register_scene("GamePlay", [](eng::World&) {});

    // The call itself releases resources and records the scene being left, but the switch waits
    // for the next step. Until then the current and the previous scene are both "main".
    ugm.move_to_scene("GamePlay");
    EXPECT_EQ(tw.platform.resources.releases(), 1);
    EXPECT_EQ(ugm.get_previous_sceneName(), "main");
    EXPECT_EQ(ugm.get_currentScene(), "main");
    tw.steps(1);
    EXPECT_EQ(ugm.get_currentScene(), "GamePlay");

    // Handing the stored preferences to a second world plays the part of a restart: only what was
    // saved there can carry "main" across.
    test::TestWorld restarted(std::move(tw.platform.prefs));
    EXPECT_EQ(SceneObj_manager{*restarted.world}.get_previous_sceneName(), "main");
}

TEST_F(SceneObjManager, StoredNothingReadsAsNoPreviousScene) {
    // The stored word "nothing" counts as no entry, so a scene of that name could not be reported
    // as the previous one.
    tw.prefs().set_text("previous_scene", "nothing");
    EXPECT_EQ(ugm.get_previous_sceneName(), std::nullopt);
}

TEST_F(SceneObjManager, PlayTweenScaleCancelsOtherTweensAndAlwaysEasesOutOnce) {
    eng::Node& obj = tw.world->create("Button");
    Tween_shortcuts::Move_local_x(obj, 10.0f, 1.0f, TweenEase::linear);
    tw.steps(1, 0.25f);
    ASSERT_FLOAT_EQ(obj.local_position().x, 2.5f);

    // The start scale applies at once, before any step, and the running move is cancelled, which
    // is why x stays at 2.5 below.
    ugm.play_tween_scale(obj, Vec3(0.0f), Vec3(2.0f), 1.0f, TweenStyle::PingPong);
    EXPECT_EQ(obj.local_scale(), Vec3(0.0f));
    tw.steps(2, 0.25f);
    EXPECT_FLOAT_EQ(obj.local_position().x, 2.5f);
    // Two steps of 0.25 are half the duration, where sine ease-out gives 2 * sin(pi / 4), about
    // 1.414; linear easing would give 1.
    EXPECT_NEAR(obj.local_scale().x, 2.0f * std::sin(std::numbers::pi_v<float> / 4.0f), 1e-5f);
    // This brings the total to 2 seconds, twice the duration. A real ping-pong would still be
    // running, but the scale rests at its end value and no tween is left.
    tw.steps(6, 0.25f);
    EXPECT_EQ(obj.local_scale(), Vec3(2.0f));
    EXPECT_EQ(tw.world->tweens().count(), 0u);
}

TEST_F(SceneObjManager, StopTweenScaleFinishesTheUiScaleTweenOrDoesNothing) {
    eng::Node& obj = tw.world->create("Panel");
    auto& tween = obj.add<eng::TweenScale>();
    tween.from = Vec3(1.0f);
    tween.to = Vec3(4.0f);
    tw.steps(1, 0.25f);
    // Stopping jumps to the tween's end value, 4, instead of freezing at the scale reached after
    // 0.25 seconds, and it disables the component so that later steps leave the scale alone.
    ugm.stop_tween_scale(obj);
    EXPECT_EQ(obj.local_scale(), Vec3(4.0f));
    EXPECT_FALSE(tween.enabled());

    eng::Node& bare = tw.world->create("Bare");
    // A node without a TweenScale is an accepted argument: nothing is thrown, changed or logged.
    EXPECT_NO_THROW(ugm.stop_tween_scale(bare));
    EXPECT_EQ(bare.local_scale(), Vec3(1.0f));
    EXPECT_TRUE((*tw.log).lines.empty());
}

}  // namespace
