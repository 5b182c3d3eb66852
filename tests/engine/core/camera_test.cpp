#include "engine/core/camera.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace eng {
namespace {

Camera& tagged_camera(test::TestWorld& tw, const char* name, Node* parent = nullptr) {
    Node& n = tw.world->create(name);
    if (parent) n.set_parent(parent);
    n.set_tag("MainCamera");
    return n.add<Camera>();
}

// Skipped on the way: a camera under an inactive node, a disabled one, a tagged node without a
// camera; then the first in hierarchy order wins over a later one, which takes over when the
// first is disabled.
TEST(Camera, MainIsTheFirstEnabledTaggedCameraInHierarchyOrder) {
    test::TestWorld tw;
    tw.enter_scene("Render");
    EXPECT_EQ(Camera::main(*tw.world), nullptr);
    Node& asleep = tw.world->create("asleep");
    tagged_camera(tw, "under_asleep", &asleep);
    asleep.set_active(false);
    tagged_camera(tw, "disabled").set_enabled(false);
    tw.world->create("no_camera").set_tag("MainCamera");
    Node& holder = tw.world->create("holder");
    Camera& first = tagged_camera(tw, "first", &holder);
    Camera& later = tagged_camera(tw, "later");
    EXPECT_EQ(Camera::main(*tw.world), &first);
    first.set_enabled(false);
    EXPECT_EQ(Camera::main(*tw.world), &later);
}

}  // namespace
}  // namespace eng
