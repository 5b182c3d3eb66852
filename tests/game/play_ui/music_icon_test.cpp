/*
 * Checks the notes that rise while a scare object stands near its start height: when they come,
 * where they start, how they move and when they vanish. NoteScene builds a hidden template, the
 * effect that copies it and, on request, a scare object that doesn't move. The effect starts on
 * the first step, so frame counts taken from a new scene are one higher than the waiting time
 * alone. Copies carry the template's name, which is how the tests find them.
 */
#include "game/play_ui/MusicIconEffect_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/world.h"
#include "engine/device/log.h"
#include "game/scare/One_hateObj_manager.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vec3;

constexpr float kStartY = 0.5f;
constexpr float kRatio = MusicIconEffect_maker::kStageUnitsPerWorldUnit;
// 1.88 s is 112.8 frames and rounds up to 113; 0.25 s is exactly 15, which makes 128 together.
constexpr int kFirstNoteFrame = 128;  // 1.88 s and 0.25 s, each to the next frame

// The note template under a moved parent (so that world and local x differ) and the effect,
// with a scare object that holds still wherever it is put.
struct NoteScene {
    NoteScene() {
        eng::Node& parent = tw.world->create("Notes");
        parent.set_local_position({2, 5, 7});
        note_template = &parent.add_child("note");
        tw.world->create("Effect").add<MusicIconEffect_maker>().musicIcon_prefab = note_template;
    }
    eng::Node& scare_object(Vec3 local, bool with_manager = true) {
        eng::Node& obj = tw.world->create("scare");
        obj.set_tag("hater_obj");
        obj.set_local_position(local);
        if (with_manager) {
            auto& m = obj.add<One_hateObj_manager>();
            m.start_pos = {0, kStartY, 0};
            // The manager stays on the node, so its start_pos can still be read, but the object
            // keeps the height the test gave it.
            m.set_enabled(false);  // never starts its approach
        }
        return obj;
    }
    // The template has the same name but is left out once the effect has switched it off, so this
    // lists the copies alone.
    std::vector<eng::Node*> notes() const { return tw.world->find_all("note"); }

    test::TestWorld tw;
    eng::Node* note_template = nullptr;
};

TEST(MusicIconEffect, TheFirstNoteComes213sAfterTheStartThenFourASecond) {
    NoteScene s;
    s.scare_object({0, kStartY, 0});
    s.tw.step();  // the effect starts
    EXPECT_EQ(s.note_template->local_position().y, -4.0f);
    EXPECT_FALSE(s.note_template->active_self());
    // With the starting step this makes 128 steps, one short of the first note.
    s.tw.steps(kFirstNoteFrame - 1);
    EXPECT_TRUE(s.notes().empty());
    s.tw.step();
    EXPECT_EQ(s.notes().size(), 1u);
    s.tw.steps(15);
    EXPECT_EQ(s.notes().size(), 2u);
    EXPECT_FALSE(s.note_template->active_self()) << "only the copies show";
}

TEST(MusicIconEffect, NotesOnlyWhileAManagedObjectIsAtMostOneBelowItsStartHeight) {
    struct Case {
        const char* what;
        bool object;
        bool manager;
        float below;
        bool notes;
    };
    // The limit itself still counts: 0.5 - 1 = -0.5 is exact in floating point, so the second case
    // sits right on it and the third just past it.
    const Case cases[] = {
        {"at the start height", true, true, 0.0f, true},
        {"exactly 1 below", true, true, 1.0f, true},
        {"1.01 below", true, true, 1.01f, false},
        {"no scare object", false, false, 0.0f, false},
        {"tagged without a manager", true, false, 0.0f, false},
    };
    for (const Case& c : cases) {
        NoteScene s;
        if (c.object) s.scare_object({0, kStartY - c.below, 0}, c.manager);
        // The first note would come on step 129, so 180 steps leave enough time for the cases
        // without notes to prove themselves.
        s.tw.steps(3 * 60);
        EXPECT_EQ(!s.notes().empty(), c.notes) << c.what;
        EXPECT_FALSE(s.tw.log->has(eng::LogLevel::error, "")) << c.what;
    }
}

TEST(MusicIconEffect, NotesStartAtTheObjectsLocalXOverTheStageRatioInWorldX) {
    for (float world_x : {10.0f, 0.0f, -3.0f}) {
        NoteScene s;
        // The product undoes the division made by the effect. For 10 the template must land at
        // world x 10, which is local x 8 under the parent at x 2, so mixing up the two spaces
        // would fail.
        s.scare_object({world_x * kRatio, kStartY, 0});
        s.tw.steps(kFirstNoteFrame + 1);
        ASSERT_EQ(s.notes().size(), 1u);
        EXPECT_NEAR(s.note_template->position().x, world_x, 1e-4f);
        EXPECT_EQ(s.note_template->local_position().y, -4.0f);
    }
}

// Each note: its drift and rise read back from its first frame (before it has turned at all),
// its tilt from its last, its shrink and its life from when it goes.
TEST(MusicIconEffect, NotesDriftLeftOrUpRiseTiltShrinkIn2sAndGoAfter3Or4sEvenWithoutTheObject) {
    // The reference turns null when the note is destroyed, which is how its death is noticed. Born
    // and died are frame numbers, and died stays -1 while the note lives.
    struct Tracked {
        eng::Ref<eng::Node> note;
        int born;
        Vec3 origin;
        Vec3 first_step;
        float tilt = 0.0f;
        int died = -1;
    };
    NoteScene s;
    eng::Node& obj = s.scare_object({0, kStartY, 0});
    std::vector<Tracked> tracked;
    // The share of a three-second move that is done after one frame. Dividing the first step by it
    // gives the whole distance, so a first step of -f1 reads back as a drift of -1.
    const float f1 = eng::ease(eng::Ease::out_expo, (1.0f / 60.0f) / 3.0f);
    const int object_goes = 30 * 60;
    // The five seconds after the object has gone let the last notes, which live four seconds at
    // most, run out.
    for (int frame = 1; frame <= object_goes + 5 * 60; ++frame) {
        if (frame == object_goes) s.tw.world->destroy(obj);
        s.tw.step();
        for (eng::Node* n : s.notes()) {
            auto same = [&](const Tracked& t) { return t.note.get() == n; };
            if (std::any_of(tracked.begin(), tracked.end(), same)) continue;
            // A note is first seen at the end of the frame that made it, already one step on its
            // way, so the template's position serves as its origin.
            const Vec3 origin = s.note_template->position();
            tracked.push_back({n, frame, origin, n->position() - origin});
        }
        for (Tracked& t : tracked) {
            if (t.died >= 0) continue;
            eng::Node* n = t.note.get();
            if (!n) {
                t.died = frame;
                continue;
            }
            const float z = n->local_euler().z;
            // Angles past 180 are folded to negative ones, so 315 becomes -45. The value is
            // overwritten each frame, which leaves the tilt of the note's last frame.
            t.tilt = z > 180.0f ? z - 360.0f : z;
            const int age = frame - t.born;
            // Two seconds are 120 frames: at 110 something must still be visible, at 121 nothing.
            if (age == 110) {
                EXPECT_GT(n->local_scale().x, 0.0f);
            }
            if (age == 121) {
                EXPECT_EQ(n->local_scale(), Vec3(0.0f)) << "shrunk to nothing after 2 s";
            }
        }
    }
    // Notes every 15 frames from frame 129 to 1800 make about 111, enough for each random choice
    // to turn up.
    ASSERT_GT(tracked.size(), 100u);
    std::set<int> drifts, lives;
    for (const Tracked& t : tracked) {
        EXPECT_LT(t.born, object_goes) << "no note once the object is gone";
        const float dx = t.first_step.x / f1;
        const float dy = t.first_step.y / f1;
        EXPECT_NEAR(dx, std::round(dx), 1e-3f);
        drifts.insert(static_cast<int>(std::round(dx)));
        EXPECT_GE(dy, 2.5f - 1e-3f);
        EXPECT_LE(dy, 3.0f + 1e-3f);
        EXPECT_NEAR(t.tilt, std::round(t.tilt), 0.1f) << "whole degrees, almost all turned at the end";
        EXPECT_GE(std::round(t.tilt), -45.0f);
        EXPECT_LE(std::round(t.tilt), 44.0f);
        lives.insert(t.died - t.born);
    }
    // Comparing whole sets demands that both outcomes occur and that no other does; lives of 180
    // and 240 frames are 3 and 4 seconds.
    EXPECT_EQ(drifts, (std::set<int>{-1, 0}));
    EXPECT_EQ(lives, (std::set<int>{180, 240}));
    EXPECT_TRUE(s.notes().empty());
}

}  // namespace
