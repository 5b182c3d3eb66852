/*
 * Checks what a tap does to a scare object at two moments of its approach. During the walk it
 * stops the object, sinks it where it stands, fades it out and makes room for the next one. During
 * the rise the approach's pending wait still runs out and starts the walk, while the tap's own
 * sink and fade carry on to the removal.
 */
#include "tests/game/scare/scare_fixture.h"

namespace {

using TapTest = test::ScareFixture;

TEST_F(TapTest, TapDuringTheWalkSinksInPlaceFadesRemovesAndTheNextComesWithin025s) {
    load({"first", "second"});
    eng::Node& obj = next_object();
    // The walk lasts from 1.5 s to 16.5 s at speed 1.
    seconds(5.0);  // well into the walk out
    const eng::Vec3 tapped_at = obj.local_position();
    ASSERT_LT(tapped_at.z, test::kStart.z);
    ASSERT_GT(tapped_at.z, test::kTurn.z);
    eng::ButtonMessage& tap = tap_of(obj);
    ASSERT_TRUE(tap.click());
    EXPECT_FALSE(tap.enabled());

    seconds(0.5);
    EXPECT_FALSE(tap.click()) << "a second tap is dropped";
    EXPECT_EQ(obj.local_position().x, tapped_at.x);
    EXPECT_EQ(obj.local_position().z, tapped_at.z);
    // Half of the 1 s sink is over; the tolerance allows for about one frame of movement, 2 / 60.
    EXPECT_NEAR(obj.local_position().y, (tapped_at.y + test::kReady.y) / 2, 0.05f);

    seconds(0.5);
    EXPECT_EQ(volume_of(obj), 1.0f) << "the fade begins as the sink's wait ends";
    EXPECT_NEAR(obj.local_position().y, test::kReady.y, 2.0f / 60 + 1e-4f) << "within a frame of the sink's end";

    eng::Ref<eng::Node> alive(&obj);
    eng::Vec3 last_seen = obj.local_position();
    int fade_frames = 0;
    while (alive && fade_frames < 200) {
        // Read before the step, because the step may remove the node and leave obj dangling.
        last_seen = obj.local_position();
        tw.step();
        ++fade_frames;
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(last_seen, eng::Vec3(tapped_at.x, test::kReady.y, tapped_at.z));
    EXPECT_GE(fade_frames, 100);
    EXPECT_LE(fade_frames, 102);

    int wait = 0;
    while (!in_play() && wait < 60) {
        tw.step();
        ++wait;
    }
    EXPECT_LE(wait, 15);
    ASSERT_NE(in_play(), nullptr);
    EXPECT_EQ(in_play()->name(), "second");
}

TEST_F(TapTest, AfterATapDuringTheRiseTheWalkStillBeginsWhenTheRiseWaitEnds) {
    load({"only"});
    eng::Node& obj = next_object();
    // The rise runs from 0.5 s to 1.5 s, so this tap falls 0.3 s into it.
    seconds(0.8);
    ASSERT_GT(obj.local_position().y, test::kReady.y);
    ASSERT_TRUE(tap_of(obj).click());

    // 48 frames and now 41 more make 89; the walk is due on frame 90.
    seconds(0.7 - 1.0 / 60);  // the last frame of the rise wait
    EXPECT_EQ(obj.local_position().z, test::kStart.z);
    tw.step();
    EXPECT_LT(obj.local_position().z, test::kStart.z) << "the walk towards return_pos has begun";

    eng::Ref<eng::Node> alive(&obj);
    seconds(2.0);  // the tap's sink (1 s) and fade (about 1.7 s) are over by 3.5 s
    EXPECT_FALSE(alive) << "the tap's fade removes it long before the walk ends";
}

}  // namespace
