/*
 * Loads the registered HatePlay scene and checks its four sets of scare objects, first as idle
 * templates and then in a running play. A table pairs a mode with its set and sound name, so one
 * loop can cover the four modes. The fixture's mixer writes what is played as text into a string
 * stream, and the sound tests search that text. The mode and the sound switch are static state, so
 * a test sets them before it loads the scene.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "content/content.h"
#include "engine/audio/audio.h"
#include "engine/backend/sim/trace_mixer.h"
#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button_message.h"
#include "game/core/Statics.h"
#include "game/scare/One_hateObj_manager.h"
#include "game/scare/SceneManager_HATE.h"
#include "tests/support/test_world.h"

namespace {

using Set = SceneManager_HATE::ObjSet SceneManager_HATE::*;

struct ModeCase {
    HATE_MODE mode;
    // A pointer to member rather than to a list, so that it can be applied to the manager of
    // whichever scene is loaded at the time.
    Set set;
    const char* sound;
};

const ModeCase kModes[] = {
    {HATE_MODE::ZOMIBE, &SceneManager_HATE::zombie_set, "groan"},
    {HATE_MODE::WOLF, &SceneManager_HATE::wolf_set, "howl"},
    {HATE_MODE::CAT, &SceneManager_HATE::cat_set, "hiss"},
    {HATE_MODE::VACUUM, &SceneManager_HATE::vacuum_set, "hum"},
};

class HatePlayTest : public ::testing::Test {
protected:
    // Static state outlives a fixture, so it is reset here as well as in the destructor. The mixer
    // is in place before a scene can play a sound.
    HatePlayTest() {
        Statics::reset();
        tw.platform.mixer = std::make_unique<eng::TraceMixer>(trace);
        content::register_all(*tw.world);
    }
    ~HatePlayTest() override { Statics::reset(); }

    void load(HATE_MODE mode) {
        Statics::hate_MODE = mode;
        tw.world->load_scene("HatePlay");
        tw.step();
    }
    SceneManager_HATE& manager() const { return *tw.world->find_component<SceneManager_HATE>(); }
    // The waiting templates bear this tag too but are inactive, so what is wanted here is the
    // object that is out, or null between two objects.
    eng::Node* in_play() const { return tw.world->find_with_tag("hater_obj"); }
    // Half a frame is added before the cast cuts the fraction, so 2.7 s gives 162 frames even if
    // the product falls just short.
    void seconds(double s) { tw.steps(static_cast<int>(s * 60.0 + 0.5)); }

    // The trace writes into this stream and the mixer inside tw is made from the trace. Members
    // are destroyed in reverse order, so this order keeps the stream alive longest.
    std::ostringstream audio;
    eng::Trace trace{audio};
    test::TestWorld tw;
};

// What a template looks like: every primitive with its colour and placement.
std::vector<std::tuple<int, float, float, float, float>> look_of(const eng::Node& n) {
    // Parents come before their children, so two lists compare part by part. Of the placement, the
    // angle about x is what goes in.
    std::vector<std::tuple<int, float, float, float, float>> parts;
    if (auto* r = n.get<eng::MeshRenderer>()) {
        const eng::Vec4 c = r->shared_material()->color("_Color");
        parts.emplace_back(static_cast<int>(r->mesh()), c.r, c.g, c.b, n.local_euler().x);
    }
    for (const eng::Node* ch : n.live_children())
        for (const auto& p : look_of(*ch)) parts.push_back(p);
    return parts;
}

// Depth first, the first node that has both a button and a collider; a button without a collider
// is passed over. Null if there is none.
const eng::Node* tap_target_of(const eng::Node& n) {
    if (n.get<eng::ButtonMessage>() && n.get<eng::Collider>()) return &n;
    for (const eng::Node* ch : n.live_children())
        if (const eng::Node* t = tap_target_of(*ch)) return t;
    return nullptr;
}

// A node counts as inside itself, so a rootObj that is the template's own node passes too.
bool inside(const eng::Node& n, const eng::Node& root) {
    for (const eng::Node* p = &n; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

TEST_F(HatePlayTest, EverySetHasTwoDifferentLookingTemplatesReadyForPlay) {
    load(HATE_MODE::ZOMIBE);
    const eng::Node* cam = tw.world->find_with_tag("MainCamera");
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(cam->get<eng::Camera>(), nullptr);
    EXPECT_NE(cam->get<eng::AudioListener>(), nullptr);

    for (const ModeCase& c : kModes) {
        const auto& set = manager().*c.set;
        // The play test below reads set[1] and the comparison of looks needs a second entry, so
        // fewer than two ends the test here.
        ASSERT_GE(set.size(), 2u) << c.sound;
        for (const auto& ref : set) {
            const eng::Node& t = *ref;
            SCOPED_TRACE(t.name());
            EXPECT_FALSE(t.active_self());
            EXPECT_EQ(t.tag(), "hater_obj");
            const auto* m = t.get<One_hateObj_manager>();
            ASSERT_NE(m, nullptr);
            EXPECT_LT(m->ready_pos.y, m->start_pos.y);
            // The play test divides by the speed to find how long to wait for the next object, so
            // zero must not occur.
            EXPECT_GT(m->speed, 0.0f);
            ASSERT_NE(m->rootObj.get(), nullptr);
            EXPECT_TRUE(inside(*m->rootObj, t));
            const auto* sound = t.get<eng::AudioSource>();
            ASSERT_NE(sound, nullptr);
            ASSERT_NE(sound->clip, nullptr);
            EXPECT_EQ(sound->clip->name, c.sound);
            EXPECT_TRUE(sound->loop && sound->play_on_awake);
            const eng::Node* tap = tap_target_of(t);
            ASSERT_NE(tap, nullptr);
            const auto* button = tap->get<eng::ButtonMessage>();
            // The target has to be this very template, not a sibling, and the function is given as
            // text, so the owner is checked to show that the name leads to the manager's handler.
            EXPECT_EQ(button->target.get(), &t);
            EXPECT_EQ(button->function_name, "IEnum_onClick_thisObj");
            EXPECT_EQ(button->handler_owner(), "One_hateObj_manager");
        }
        for (std::size_t i = 1; i < set.size(); ++i) EXPECT_NE(look_of(*set[i]), look_of(*set[0])) << set[i]->name();
    }
}

// Parts drawn in a darker or lighter shade of a colour used to take a fraction of its opacity too,
// so a wolf's back and a zombie's rags showed the ground through them.
void expect_opaque(const eng::Node& n) {
    if (const auto* r = n.get<eng::MeshRenderer>()) {
        // Exempt by node name: a new part that is meant to be translucent has to be named here as
        // well.
        const bool see_through = n.name() == "bin" || n.name() == "shadow_disc";
        EXPECT_TRUE(see_through || r->shared_material()->color("_Color").a == 1.0f) << n.name();
    }
    for (const eng::Node* ch : n.live_children()) expect_opaque(*ch);
}

TEST_F(HatePlayTest, EveryLookIsOpaqueButItsShadowAndDustBin) {
    // One load is enough for the four sets, because the manager holds them whatever the mode is.
    load(HATE_MODE::ZOMIBE);
    for (const ModeCase& c : kModes)
        for (const auto& ref : manager().*c.set) {
            SCOPED_TRACE(ref->name());
            expect_opaque(*ref);
        }
}

TEST_F(HatePlayTest, EachModePlaysItsOwnSetInTurnWithItsSoundNotesAndTaps) {
    Statics::is_using_sound = true;
    for (const ModeCase& c : kModes) {
        load(c.mode);
        // Fetched again after the load, since the earlier reference belonged to the previous
        // scene's manager.
        const auto& set = manager().*c.set;
        SCOPED_TRACE(set[0]->name());
        seconds(0.3);
        ASSERT_NE(in_play(), nullptr);
        EXPECT_EQ(in_play()->name(), set[0]->name());
        EXPECT_NE(audio.str().find(set[0]->name() + " play " + c.sound + "\n"), std::string::npos) << audio.str();
        seconds(2.7);
        EXPECT_FALSE(tw.world->find_all("music_note").empty()) << "notes over the object once it is up";

        eng::Node* tap = tw.world->find("btn_tap_scare");
        ASSERT_NE(tap, nullptr);
        EXPECT_TRUE(tap->get<eng::ButtonMessage>()->click());
        // A slower object needs longer to go: at speed 0.5 the wait is 2 + 2 = 4 s. By then the
        // second template must be the one in play.
        seconds(1.0 / in_play()->get<One_hateObj_manager>()->speed + 2.0);
        ASSERT_NE(in_play(), nullptr);
        EXPECT_EQ(in_play()->name(), set[1]->name());
        EXPECT_FALSE(tw.log->has(eng::LogLevel::error, ""));
    }
}

// The notes used to rise from a fixed depth in front of the walk, hanging in the sky far from a
// far object and behind a near one; now they rise beside the object's head wherever it walks.
TEST_F(HatePlayTest, NotesRiseAtTheDepthOfTheObjectInPlay) {
    load(HATE_MODE::ZOMIBE);
    seconds(9.0);
    ASSERT_NE(in_play(), nullptr);
    const std::vector<eng::Node*> notes = tw.world->find_all("music_note");
    // More than one note is needed, so that notes of different ages are held to the object's
    // present depth.
    ASSERT_GT(notes.size(), 1u);
    for (const eng::Node* note : notes) EXPECT_NEAR(note->position().z, in_play()->position().z, 0.1f);
}

// With sound off the play is still traced, and its line ends in the word muted.
TEST_F(HatePlayTest, SoundOffMutesTheScareObjects) {
    Statics::is_using_sound = false;
    load(HATE_MODE::CAT);
    seconds(0.3);
    EXPECT_NE(audio.str().find("cat_black play hiss muted\n"), std::string::npos) << audio.str();
}

}  // namespace
