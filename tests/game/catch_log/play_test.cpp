// The catch log as the shipped scenes keep it: a scripted chase play, and a stored log that this
// build cannot read.
#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/ui/click_router.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "game/catch_log/history_store.h"
#include "game/catch_log/history_text.h"
#include "game/catch_log/picture_lookup.h"
#include "game/catch_log/report_pictures.h"
#include "tests/support/game_fixture.h"

namespace {

class CatchLogPlay : public test::GameFixture {
protected:
    eng::Vec2 creature_on_screen() const {
        const auto* cam = eng::Camera::main(*tw.world);
        const eng::Vec3 s =
            cam->world_to_screen(creatures().at(0)->position(), tw.platform.screen.width, tw.platform.screen.height);
        return {s.x, s.y};
    }
    void frame_with(std::vector<eng::Touch> touches, bool mouse = false, eng::Vec2 at = {}) {
        tw.platform.input.touches = std::move(touches);
        tw.platform.input.mouse_down = mouse;
        tw.platform.input.mouse_position = at;
        step();
        tw.platform.input.mouse_down = false;
    }
    CatchLog_history stored() const {
        std::string problem;
        auto h = read_catch_log(tw.platform.prefs->load_document(kCatchLogDocument).value_or(""), problem);
        EXPECT_TRUE(h) << problem;
        return h.value_or(CatchLog_history{});
    }
    int hits_logged() const {
        return static_cast<int>(std::count_if(tw.log->lines.begin(), tw.log->lines.end(),
                                              [](const auto& l) { return l.text == "hited!!!"; }));
    }
    std::string label(const std::string& name) const { return tw.world->find(name)->get<eng::Label>()->text(); }
};

TEST_F(CatchLogPlay, ChasePlayRecordsItsNewTouchesWhereTheyLandedAndItsCatches) {
    Statics::max_obj = 1;
    choose_set("Ladybugs");
    load();
    const double loaded_at = tw.platform.clock.real_time;
    seconds(3.0);
    frame_with({{0, {5, 5}}, {1, {1075, 1915}}});
    frame_with({{0, {540, 960}}});  // the same finger, moved: no new touch
    frame_with({}, true, {540, 960});
    const eng::Vec2 creature = creature_on_screen();
    ASSERT_TRUE(creature.x > 0 && creature.x < 1080 && creature.y > 0 && creature.y < 1920);
    frame_with({{0, creature}});
    tw.platform.input.touches.clear();
    // The scene goes in the very next frame: the hit is still counted.
    tw.world->load_scene("main_ios");
    step();
    EXPECT_EQ(hits_logged(), 1);
    const double unloaded_at = tw.platform.clock.real_time;

    const CatchLog_history h = stored();
    ASSERT_EQ(h.sessions.size(), 1u);
    const CatchLog_session& s = h.sessions[0];
    EXPECT_EQ(s.kind, CatchLog_kind::chase);
    EXPECT_EQ(s.scene, "GamePlay_ios");
    EXPECT_EQ(s.set, "Ladybugs");
    EXPECT_EQ(s.touches, 4);
    EXPECT_EQ(s.catches, 1);
    EXPECT_EQ(s.taps, 0);
    EXPECT_EQ(s.real_ms, std::llround((unloaded_at - loaded_at) * 1000.0));

    CatchLog_heat expected;
    expected.cells[0] = 1;             // bottom left
    expected.cells[19 * 12 + 11] = 1;  // top right
    expected.cells[10 * 12 + 6] = 1;   // the mouse press mid-screen
    expected
        .cells[static_cast<std::size_t>(static_cast<int>(creature.y / 96) * 12 + static_cast<int>(creature.x / 90))] +=
        1;
    for (std::size_t i = 0; i < expected.cells.size(); ++i) EXPECT_EQ(h.last_heat.cells[i], expected.cells[i]) << i;
    EXPECT_EQ(label("label_report_favourite").rfind("Favourite: Ladybugs", 0), 0u) << label("label_report_favourite");
}

// The owner's taps on the lock and the close button are not the cat's: no count, no heat.
TEST_F(CatchLogPlay, TouchesThatAUIButtonTakesAreNotCounted) {
    eng::ClickRouter router;
    tw.world->set_input_hook([&] { router.route(*tw.world); });
    choose_set("Ladybugs");
    load();
    seconds(3.0);
    auto& ui = *tw.world->find("UIRoot")->get<eng::UIRoot>();
    auto pixel_of = [&](const char* name) { return ui.to_screen(ui.ui_position(*tw.world->find(name))); };
    const eng::Vec2 lock = pixel_of("btn_play_lock");
    frame_with({{0, lock}});
    frame_with({});
    ASSERT_NE(tw.world->find("btn_play_close"), nullptr) << "the tap on the lock unlocked";
    const eng::Vec2 field{540, 300};
    frame_with({{1, field}});
    frame_with({});
    frame_with({}, true, pixel_of("btn_play_close"));
    tw.steps(3);
    ASSERT_EQ(tw.world->scene_name(), "main_ios");
    const CatchLog_history h = stored();
    ASSERT_EQ(h.sessions.size(), 1u);
    EXPECT_EQ(h.sessions[0].touches, 1);
    CatchLog_heat expected;
    expected.cells[static_cast<std::size_t>(static_cast<int>(field.y / 96) * 12 + static_cast<int>(field.x / 90))] = 1;
    for (std::size_t i = 0; i < expected.cells.size(); ++i) EXPECT_EQ(h.last_heat.cells[i], expected.cells[i]) << i;
}

TEST_F(CatchLogPlay, EachBarOfTheInfoPanelHasItsSetsNameUnderIt) {
    const CatchLog_session sessions[] = {{CatchLog_kind::chase, "GamePlay_ios", "Butterflies", 60000, 9, 6, 0},
                                         {CatchLog_kind::chase, "GamePlay_ios", "Fish", 60000, 5, 2, 0},
                                         {CatchLog_kind::scare, "HatePlay", "VACUUM", 60000, 4, 0, 3}};
    for (const CatchLog_session& s : sessions)
        ASSERT_TRUE(record_catch_log_session(*tw.platform.prefs, *tw.log, s, CatchLog_heat{}));
    load("main_ios");
    auto& ui = *tw.world->find("UIRoot")->get<eng::UIRoot>();
    eng::Node& bars = *tw.world->find(kCatchLogBarsTexture);
    const auto* picture = bars.get<eng::UITexture>();
    const float scale = bars.lossy_scale().x / ui.node().lossy_scale().x;
    const float left = ui.ui_position(bars).x - 0.5f * static_cast<float>(picture->width()) * scale;
    const float bottom = ui.ui_position(bars).y - 0.5f * static_cast<float>(picture->height()) * scale;
    const std::pair<const char*, const char*> names[] = {
        {"label_bar_Butterflies", "Butterflies"}, {"label_bar_Fish", "Fish"}, {"label_bar_VACUUM", "Vacuum cleaner"}};
    for (std::size_t i = 0; i < 3; ++i) {
        eng::Node* n = tw.world->find(names[i].first);
        ASSERT_NE(n, nullptr) << names[i].first;
        EXPECT_EQ(n->get<eng::Label>()->text(), names[i].second);
        const eng::Rect slot = catch_bar_slot(i, 3, kCatchBarsWidth, kCatchBarsHeight);
        const float px = static_cast<float>(picture->width()) * scale / static_cast<float>(kCatchBarsWidth);
        EXPECT_NEAR(ui.ui_position(*n).x, left + (slot.x + 0.5f * slot.width) * px, 1.0f) << names[i].first;
        EXPECT_LT(ui.ui_position(*n).y, bottom) << names[i].first << " sits under the bars";
    }
}

TEST_F(CatchLogPlay, UnreadableLogIsSetAsideAndNeitherOptionsNorPlaySuffer) {
    const char* unreadable[] = {"", "{\"catches\": 3}", "catch_log 2\nheat 12 20\n",
                                "catch_log 1\nsession chase GamePlay_ios Mice 1 2 -3 0\n", "catch_log 1\nheat 12 20"};
    tw.prefs().set_text("is_using_sound", "TRUE");
    tw.prefs().set_int("anim_speed", 4);
    load("main_ios");  // the menu stores the options it reads
    const std::vector<eng::PrefEntry> options = tw.prefs().entries();
    Statics::max_obj = 1;
    int n = 0;
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        ++n;
        tw.prefs().save_document(kCatchLogDocument, text);
        load("main_ios");
        EXPECT_EQ(label("label_report_last"), "No play recorded yet: the catch log starts with the next play.");
        const std::size_t lines = tw.log->lines.size();

        choose_set("Mice");
        load();
        seconds(2.0);
        const int hits = hits_logged();
        frame_with({{0, creature_on_screen()}});
        tw.platform.input.touches.clear();
        step();
        EXPECT_EQ(hits_logged(), hits + 1);
        load("main_ios");

        const std::string aside = "catch_log.corrupt-" + std::to_string(n);
        EXPECT_EQ(tw.prefs().load_document(aside), text);
        std::vector<std::string> warnings;
        for (std::size_t i = lines; i < tw.log->lines.size(); ++i)
            if (tw.log->lines[i].level != eng::LogLevel::log) warnings.push_back(tw.log->lines[i].text);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(aside), std::string::npos) << warnings[0];
        const CatchLog_history h = stored();
        ASSERT_EQ(h.sessions.size(), 1u);
        EXPECT_EQ(h.sessions[0].catches, 1);
        EXPECT_EQ(label("label_report_last").rfind("Last play · Mice", 0), 0u) << label("label_report_last");

        const std::vector<eng::PrefEntry> now = tw.prefs().entries();
        ASSERT_EQ(now.size(), options.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].key, options[i].key);
            EXPECT_EQ(now[i].text, options[i].text);
            EXPECT_EQ(now[i].number, options[i].number);
        }
    }
}

}  // namespace
