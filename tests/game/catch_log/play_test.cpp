// The catch log as the shipped scenes keep it: a scripted chase play, and a stored log that this
// build cannot read.
#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/picture_font.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/click_router.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "game/catch_log/CatchLog_recorder.h"
#include "game/catch_log/CatchLog_screen.h"
#include "game/catch_log/history_store.h"
#include "game/catch_log/history_text.h"
#include "game/catch_log/picture_lookup.h"
#include "game/catch_log/report_pictures.h"
#include "game/menu/SceneManager_main.h"
#include "tests/support/game_fixture.h"

namespace {

// Plays the shipped scenes with scripted input, then looks at the log from two sides: the stored
// document and what the menu shows of it.
class CatchLogPlay : public test::GameFixture {
protected:
    // The pixel at which the first creature stands now. It moves on with the play, so the tests
    // touch this point in the very next frame.
    eng::Vec2 creature_on_screen() const {
        const auto* cam = eng::Camera::main(*tw.world);
        const eng::Vec3 s =
            cam->world_to_screen(creatures().at(0)->position(), tw.platform.screen.width, tw.platform.screen.height);
        return {s.x, s.y};
    }
    // Runs one frame with this input. The mouse button is let go afterwards, but the touches stay
    // set until the next call or until the test clears them, so a finger with the same id in the
    // next frame counts as still down.
    void frame_with(std::vector<eng::Touch> touches, bool mouse = false, eng::Vec2 at = {}) {
        tw.platform.input.touches = std::move(touches);
        tw.platform.input.mouse_down = mouse;
        tw.platform.input.mouse_position = at;
        step();
        tw.platform.input.mouse_down = false;
    }
    // Reads with the strict reader, so each use also checks that the stored text is well-formed. A
    // document that is not there reads as empty text, which is refused and fails the test.
    CatchLog_history stored() const {
        std::string problem;
        auto h = read_catch_log(tw.platform.prefs->load_document(kCatchLogDocument).value_or(""), problem);
        EXPECT_TRUE(h) << problem;
        return h.value_or(CatchLog_history{});
    }
    // Counts the hits that the play itself logged, a measure that does not go through the catch
    // log. The text has to match the logged line letter for letter.
    int hits_logged() const {
        return static_cast<int>(std::count_if(tw.log->lines.begin(), tw.log->lines.end(),
                                              [](const auto& l) { return l.text == "hited!!!"; }));
    }
    // Out of view too: the catch log's labels wait on pages not shown.
    std::string label(const std::string& name) const {
        const eng::Node* n = find_any(name);
        EXPECT_NE(n, nullptr) << name;
        return n ? n->get<eng::Label>()->text() : "";
    }
    // Walks the whole tree with a stack of its own and returns null when no node has the name. The
    // last child is looked at before its siblings, which matters only if two nodes share a name.
    const eng::Node* find_any(const std::string& name) const {
        std::vector<const eng::Node*> todo;
        for (const auto& root : tw.world->roots()) todo.push_back(root.get());
        while (!todo.empty()) {
            const eng::Node* n = todo.back();
            todo.pop_back();
            if (n->name() == name) return n;
            for (const auto& child : n->children()) todo.push_back(child.get());
        }
        return nullptr;
    }
    CatchLog_screen& screen() const { return *tw.world->find("catch_log")->get<CatchLog_screen>(); }
    // Relies on World::find passing over nodes that are out of view, where find_any above sees
    // them as well.
    bool shown(const char* name) const { return tw.world->find(name) != nullptr; }
    // The key is down for a single frame, so it counts as one press; the second after it gives the
    // panels time to settle.
    void press_back() {
        tw.platform.input.keys_down = {eng::Key::back};
        step();
        tw.platform.input.keys_down.clear();
        seconds(1.0);
    }
};

TEST_F(CatchLogPlay, ChasePlayRecordsItsNewTouchesWhereTheyLandedAndItsCatches) {
    // With one creature in play, creatures().at(0) is the one that the touch below must hit.
    Statics::max_obj = 1;
    choose_set("Ladybugs");
    load();
    // The clock is read here and after the unload, so the stored duration can be compared to the
    // millisecond.
    const double loaded_at = tw.platform.clock.real_time;
    seconds(3.0);
    // Two new fingers in opposite corners make two touches. Finger 0 then only moves while finger
    // 1 lifts, the mouse press is the third touch, and finger 0 coming down on the creature is the
    // fourth, since the frame before it had no fingers.
    frame_with({{0, {5, 5}}, {1, {1075, 1915}}});
    frame_with({{0, {540, 960}}});  // the same finger, moved: no new touch
    frame_with({}, true, {540, 960});
    const eng::Vec2 creature = creature_on_screen();
    // The expected cell is worked out below without holding it to the grid, so the creature has to
    // be on the screen.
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
    // Cells run row by row from the bottom left, 12 to a row, each 1080 / 12 = 90 pixels wide and
    // 1920 / 20 = 96 high. The mouse press at (540, 960) is therefore column 6 of row 10.
    expected.cells[0] = 1;             // bottom left
    expected.cells[19 * 12 + 11] = 1;  // top right
    expected.cells[10 * 12 + 6] = 1;   // the mouse press mid-screen
    // Added to the cell instead of set, because the creature may stand in one that already has a
    // touch.
    expected
        .cells[static_cast<std::size_t>(static_cast<int>(creature.y / 96) * 12 + static_cast<int>(creature.x / 90))] +=
        1;
    for (std::size_t i = 0; i < expected.cells.size(); ++i) EXPECT_EQ(h.last_heat.cells[i], expected.cells[i]) << i;
    // The menu's label already names this play, so the play was stored before the menu read the
    // log.
    EXPECT_EQ(label("label_report_favourite").rfind("Favourite: Ladybugs", 0), 0u) << label("label_report_favourite");
}

// The owner's taps on the lock and the close button are not the cat's: no count, no heat.
TEST_F(CatchLogPlay, TouchesThatAUIButtonTakesAreNotCounted) {
    eng::ClickRouter router;
    // Clicks reach the buttons only if something routes them, so the router runs from the input
    // hook. The hook holds a reference to it, and the router has to outlive the frames run here.
    tw.world->set_input_hook([&] { router.route(*tw.world); });
    choose_set("Ladybugs");
    load();
    seconds(3.0);
    auto& ui = *tw.world->find("UIRoot")->get<eng::UIRoot>();
    // Takes the pixel from the button's place in the UI, so the test holds when the layout
    // changes.
    auto pixel_of = [&](const char* name) { return ui.to_screen(ui.ui_position(*tw.world->find(name))); };
    const eng::Vec2 lock = pixel_of("btn_play_lock");
    frame_with({{0, lock}});
    // Frames without a touch lift the finger, so that what follows is a new press.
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
    // There were three presses, on the lock, on the field and on the close button, and the one on
    // the field is left. (540, 300) lies in column 6 of row 3, which is cell 3 * 12 + 6 = 42.
    EXPECT_EQ(h.sessions[0].touches, 1);
    CatchLog_heat expected;
    expected.cells[static_cast<std::size_t>(static_cast<int>(field.y / 96) * 12 + static_cast<int>(field.x / 90))] = 1;
    for (std::size_t i = 0; i < expected.cells.size(); ++i) EXPECT_EQ(h.last_heat.cells[i], expected.cells[i]) << i;
}

TEST_F(CatchLogPlay, EachBarOfTheCatchLogHasItsSetsNameBesideIt) {
    // Recorded out of name order and with the scare play in the middle, so the order of the bars
    // has to come from the report and not from the order of playing.
    const CatchLog_session sessions[] = {{CatchLog_kind::chase, "GamePlay_ios", "Butterflies", 60000, 9, 6, 0},
                                         {CatchLog_kind::chase, "GamePlay_ios", "Fish", 60000, 5, 2, 0},
                                         {CatchLog_kind::scare, "HatePlay", "VACUUM", 60000, 4, 0, 3},
                                         {CatchLog_kind::chase, "GamePlay_ios", "Crickets", 60000, 4, 1, 0}};
    for (const CatchLog_session& s : sessions)
        ASSERT_TRUE(record_catch_log_session(*tw.platform.prefs, *tw.log, s, CatchLog_heat{}));
    load("main_ios");
    screen().onClick_catch_log();
    auto& ui = *tw.world->find("UIRoot")->get<eng::UIRoot>();
    eng::Node& bars = *tw.world->find(kCatchLogBarsTexture);
    const auto* picture = bars.get<eng::UITexture>();
    // Turns the picture's own units into those of the UI root, so that its edges can be compared
    // with the positions of the labels.
    const float scale = bars.lossy_scale().y / ui.node().lossy_scale().y;
    // The position is the picture's middle, so half the width to the left is its left edge, and
    // half the height upwards its top, as y grows upwards in the UI.
    const float left = ui.ui_position(bars).x - 0.5f * static_cast<float>(picture->width()) * scale;
    const float top = ui.ui_position(bars).y + 0.5f * static_cast<float>(picture->height()) * scale;
    // The size in UI units of one pixel of the drawn bars, whose height is kCatchBarsHeight pixels
    // whatever size the picture is shown at.
    const float px = static_cast<float>(picture->height()) * scale / static_cast<float>(kCatchBarsHeight);
    // The report's order: chase sets by name, then the scare sets; a set this build does not know by
    // its stored name.
    const std::pair<const char*, const char*> names[] = {{"label_bar_Butterflies", "Butterflies"},
                                                         {"label_bar_Crickets", "Crickets"},
                                                         {"label_bar_Fish", "Fish"},
                                                         {"label_bar_VACUUM", "Vacuum cleaner"}};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        eng::Node* n = tw.world->find(names[i].first);
        ASSERT_NE(n, nullptr) << names[i].first;
        EXPECT_EQ(n->get<eng::Label>()->text(), names[i].second);
        const eng::Rect row = catch_bar_slot(i, std::size(names), kCatchBarsWidth, kCatchBarsHeight);
        // The name must be level with its bar. The bar's middle is measured in pixels from the top
        // down, so it is scaled to UI units and taken from the top edge.
        EXPECT_NEAR(ui.ui_position(*n).y, top - (row.y + 0.5f * row.height) * px, 1.0f) << names[i].first;
        const float right = ui.ui_position(*n).x + 0.5f * static_cast<float>(n->get<eng::Label>()->width()) * scale;
        EXPECT_LT(right, left) << names[i].first << " stands left of the bars";
    }
    // The number at the end of a label's name is its column. One play of 60000 ms with 3 taps
    // makes 1 play, 1.0 minutes, 3 catches and 3.0 per minute.
    EXPECT_EQ(label("label_table_VACUUM_0"), "Vacuum cleaner");
    EXPECT_EQ(label("label_table_VACUUM_1"), "1") << "plays";
    EXPECT_EQ(label("label_table_VACUUM_2"), "1.0") << "minutes";
    EXPECT_EQ(label("label_table_VACUUM_3"), "3") << "a scare set's catches are its taps";
    EXPECT_EQ(label("label_table_VACUUM_4"), "3.0") << "per minute";
}

// The log's screen takes the info panel's place: its pages in turn, and the back key or button
// back to the panel, never further while the log shows.
TEST_F(CatchLogPlay, TheLogsScreenOpensFromTheInfoPanelAndItsBackKeyReturnsThere) {
    // The pages can be turned only if there is something to show; without a play the screen has a
    // single page.
    ASSERT_TRUE(record_catch_log_session(
        *tw.platform.prefs, *tw.log, {CatchLog_kind::chase, "GamePlay_ios", "Mice", 60000, 9, 6, 0}, CatchLog_heat{}));
    eng::ClickRouter router;
    tw.world->set_input_hook([&] { router.route(*tw.world); });
    load("main_ios");
    tw.world->find("SceneManager")->get<SceneManager_main>()->onClick_info();
    seconds(1.0);
    EXPECT_TRUE(shown("btn_catch_log"));
    EXPECT_FALSE(shown("info_page_log"));
    screen().onClick_catch_log();
    // The chart stands at both ends of the list because going on from the third page leads round
    // to the first.
    const std::pair<const char*, const char*> pages[] = {
        {"log_page_chart", "1/3"}, {"log_page_table", "2/3"}, {"log_page_paws", "3/3"}, {"log_page_chart", "1/3"}};
    for (const auto& [page, number] : pages) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(shown(page));
        EXPECT_EQ(label("label_log_page"), number);
        EXPECT_FALSE(shown("btn_catch_log"));
        EXPECT_FALSE(shown("log_page_empty"));
        // Counting the pages also finds one that was left in view when the next one opened.
        int pages_shown = 0;
        for (const char* p : {"log_page_chart", "log_page_table", "log_page_paws"}) pages_shown += shown(p);
        EXPECT_EQ(pages_shown, 1);
        screen().onClick_catch_log_next();
    }
    press_back();
    EXPECT_TRUE(shown("btn_catch_log")) << "back on the info panel";
    EXPECT_FALSE(shown("info_page_log"));
    EXPECT_EQ(tw.world->find("SceneManager")->get<SceneManager_main>()->uI_MODE, UI_MODE::INFO_UI);
    // The loop went on once more after its last check, so the log was closed on its second page,
    // and this call comes while it is closed. Neither may change the page on which it opens.
    screen().onClick_catch_log_next();
    screen().onClick_catch_log();
    EXPECT_TRUE(shown("log_page_chart")) << "it opens on its first page again";
    // Closing with the button leads to the info panel, just as the back key did, so the one press
    // that follows goes from the panel to the menu.
    screen().onClick_close_catch_log();
    press_back();
    EXPECT_EQ(tw.world->find("SceneManager")->get<SceneManager_main>()->uI_MODE, UI_MODE::MAIN_UI)
        << "the menu's back key works again once the log is closed";
}

TEST_F(CatchLogPlay, BeforeAnyPlayTheLogsScreenSaysSoKindlyWithNoEmptyChart) {
    load("main_ios");
    screen().onClick_catch_log();
    step();
    EXPECT_TRUE(shown("log_page_empty"));
    // With a single page there is nothing to go on to, so the next button is hidden too, while the
    // back button stays as the way out.
    for (const char* hidden : {"log_page_chart", "log_page_table", "log_page_paws", "btn_log_next"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("btn_log_back"));
    EXPECT_FALSE(label("label_log_empty").empty());
    EXPECT_EQ(label("label_log_page"), "") << "one page, no count";
}

// The last page shows where the last play's paws landed, or a kind word in place of an empty
// map when none did (a scare play tapped only through its button).
class CatchLogPaws : public CatchLogPlay, public testing::WithParamInterface<bool> {};

TEST_P(CatchLogPaws, TheLastPageShowsTheMapOnlyWhenAPawLanded) {
    const bool pawed = GetParam();
    CatchLog_heat heat;
    if (pawed) heat.add(100, 200, tw.platform.screen.width, tw.platform.screen.height);
    // The taps are 3 in both runs, so the choice between the map and the words cannot come from
    // them.
    ASSERT_TRUE(record_catch_log_session(*tw.platform.prefs, *tw.log,
                                         {CatchLog_kind::scare, "HatePlay", "WOLF", 60000, pawed ? 1 : 0, 0, 3}, heat));
    load("main_ios");
    screen().onClick_catch_log();
    // The log opens on the chart, and two steps lead over the table to the page with the paws.
    screen().onClick_catch_log_next();
    screen().onClick_catch_log_next();
    step();
    ASSERT_TRUE(shown("log_page_paws"));
    EXPECT_EQ(shown(kCatchLogHeatMapTexture), pawed);
    EXPECT_EQ(shown("label_report_heatmap"), pawed);
    EXPECT_EQ(shown("label_log_no_paws"), !pawed);
    // label finds hidden nodes too, so this also checks that the words are emptied, and not just
    // out of view, when the map shows.
    EXPECT_EQ(label("label_log_no_paws"), pawed ? "" : "No paws landed on the screen in the last play.");
    EXPECT_FALSE(label("label_report_last").empty()) << "the last play is named either way";
}

INSTANTIATE_TEST_SUITE_P(LastPlay, CatchLogPaws, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Pawed" : "NoPaw"; });

// Records what it was asked to draw; its pictures are blank boxes of about a text's size.
class RecordingFont : public eng::TextRenderer {
public:
    // The width goes by bytes and not by characters, so a Japanese text, with three bytes for each
    // character in UTF-8, gets a wider box than a Latin one of the same length. The lower limit of
    // 1 keeps an empty text from making a picture without width.
    std::shared_ptr<const eng::Image> render(std::string_view utf8, int pixel_size, int) override {
        texts.emplace_back(utf8);
        return std::make_shared<eng::Image>(std::max(1, pixel_size * static_cast<int>(utf8.size()) / 2),
                                            pixel_size * 6 / 5);
    }
    std::vector<std::string> texts;
};

TEST_F(CatchLogPlay, WhereTheDeviceHandsOnFilesTheLogGoesOutAsOnePictureInTheLanguageInForce) {
    RecordingFont font;
    struct Case {
        // The three conditions for offering the share button: a play in the log, a device that
        // hands on files, and a font to draw with.
        bool played, shares, font;
        bool shown;
    };
    // The first three cases each lack one condition. The complete one has to come last, because
    // the sharing below uses the scene and the settings that it leaves.
    for (const Case c : {Case{true, false, true, false}, Case{true, true, false, false}, Case{false, true, true, false},
                         Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "played " << c.played << " shares " << c.shares << " font " << c.font);
        // Starts each case from an empty log, or the play of an earlier case would still be there
        // when played is false.
        tw.prefs().save_document(kCatchLogDocument, write_catch_log(CatchLog_history{}));
        const CatchLog_session mice{CatchLog_kind::chase, "GamePlay_ios", "Mice", 60000, 9, 6, 0};
        if (c.played) {
            ASSERT_TRUE(record_catch_log_session(*tw.platform.prefs, *tw.log, mice, CatchLog_heat{}));
        }
        tw.device->shares = c.shares;
        tw.device->language = "Japanese";
        // The service holds a plain pointer, so the font has to stay alive for as long as pictures
        // are drawn with it.
        tw.world->service<eng::PictureFont>().font = c.font ? &font : nullptr;
        load("main_ios");
        screen().onClick_catch_log();
        EXPECT_EQ(shown("btn_log_share"), c.shown);
    }
    // Forgets what was drawn before the share, so the texts found below belong to the shared
    // picture.
    font.texts.clear();
    screen().onClick_catch_log_share();
    ASSERT_EQ(tw.device->shared.size(), 1u);
    const auto& file = tw.device->shared[0];
    EXPECT_EQ(file.name, "pounce-catch-log.png");
    EXPECT_EQ(file.type, "image/png");
    const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature takes 8 bytes, the first chunk's length and name 4 each, and the width and
    // height 4 each: 24 bytes, which covers all that is read below.
    ASSERT_GT(file.bytes.size(), 24u);
    EXPECT_TRUE(std::equal(std::begin(png), std::end(png), file.bytes.begin()));
    // The IHDR's width, big-endian after the signature, the chunk's length and its name.
    EXPECT_EQ((file.bytes[16] << 24) | (file.bytes[17] << 16) | (file.bytes[18] << 8) | file.bytes[19], 1080);
    EXPECT_NE(std::ranges::find(font.texts, "猫ちゃんの遊び"), font.texts.end()) << "the title, in Japanese";
    EXPECT_NE(std::ranges::find(font.texts, "ネズミ"), font.texts.end()) << "the set, by its Japanese name";
}

TEST_F(CatchLogPlay, UnreadableLogIsSetAsideAndNeitherOptionsNorPlaySuffer) {
    // No text at all, another format, another version number, and a header without its closing
    // newline.
    const char* unreadable[] = {"", "{\"catches\": 3}", "catch_log 2\nheat 12 20\n", "catch_log 1"};
    tw.prefs().set_text("is_using_sound", "TRUE");
    tw.prefs().set_int("anim_speed", 4);
    load("main_ios");  // the menu stores the options it reads
    const std::vector<eng::PrefEntry> options = tw.prefs().entries();
    Statics::max_obj = 1;
    // Counts the logs set aside so far. Each round adds one, and its number ends the name of the
    // copy: catch_log.corrupt-1 for the first.
    int n = 0;
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        ++n;
        tw.prefs().save_document(kCatchLogDocument, text);
        load("main_ios");
        // To the player an unreadable log looks the same as an empty one.
        EXPECT_EQ(label("label_report_last"), "No play recorded yet: the catch log starts with the next play.");
        // Marks the place after the menu's load, so the one warning expected below has to come
        // from the play or from the menu after it.
        const std::size_t lines = tw.log->lines.size();

        choose_set("Mice");
        load();
        seconds(2.0);
        // The log lines pile up over the four rounds, so the hit is found by comparing with the
        // count just before the touch.
        const int hits = hits_logged();
        frame_with({{0, creature_on_screen()}});
        tw.platform.input.touches.clear();
        step();
        EXPECT_EQ(hits_logged(), hits + 1);
        // Leaving the scene records the play. The unreadable text moves to the numbered document,
        // and a new log starts with this one session.
        load("main_ios");

        const std::string aside = "catch_log.corrupt-" + std::to_string(n);
        // The text is kept exactly as it was, even when it is empty: an empty document is not the
        // same as a missing one.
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
        // An equal number of entries also shows that the documents set aside do not turn up among
        // the options.
        ASSERT_EQ(now.size(), options.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].key, options[i].key);
            EXPECT_EQ(now[i].text, options[i].text);
            EXPECT_EQ(now[i].number, options[i].number);
        }
    }
}

// One malformed line (a negative count, a heat cell off the grid, a line cut short) set the whole log
// aside: now it costs only itself, named in one warning, and every valid play stays.
TEST_F(CatchLogPlay, MalformedLinesAreDroppedAndEveryValidPlayStays) {
    const std::string valid_before = "session chase GamePlay_ios Mice 60000 10 4 0\n";
    const std::string valid_after = "session scare HatePlay_ios Cucumbers 30000 5 0 3\n";
    const char* bad_lines[] = {"session chase GamePlay_ios Mice 1 2 -3 0\n", "heat 12 20 240:1\n",
                               "session chase GamePlay_ios Mi"};
    for (const char* bad : bad_lines) {
        SCOPED_TRACE(bad);
        // The third line has no newline, like a text that was cut short, so it can stand only at
        // the end. The other two go between the valid sessions, which shows that reading carries
        // on after them.
        const bool last = std::string(bad).back() != '\n';
        const std::string text =
            "catch_log 1\n" + valid_before + (last ? valid_after + bad : std::string(bad) + valid_after);
        tw.prefs().save_document(kCatchLogDocument, text);
        const std::size_t lines = tw.log->lines.size();
        // Recording drops the malformed line and writes the log anew. stored, which would refuse
        // such a line, can therefore read the result.
        ASSERT_TRUE(record_catch_log_session(
            tw.prefs(), *tw.log, {CatchLog_kind::chase, "GamePlay_ios", "Flies", 1000, 1, 1, 0}, CatchLog_heat{}));
        const CatchLog_history h = stored();
        ASSERT_EQ(h.sessions.size(), 3u);
        EXPECT_EQ(h.sessions[0].set, "Mice");
        EXPECT_EQ(h.sessions[1].set, "Cucumbers");
        EXPECT_EQ(h.sessions[2].set, "Flies");
        // No copy is set aside when the rest of the log can be read.
        EXPECT_EQ(tw.prefs().load_document("catch_log.corrupt-1"), std::nullopt);
        std::vector<std::string> warnings;
        for (std::size_t i = lines; i < tw.log->lines.size(); ++i)
            if (tw.log->lines[i].level != eng::LogLevel::log) warnings.push_back(tw.log->lines[i].text);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("1 malformed lines"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(last ? "line 4 (" : "line 3 ("), std::string::npos) << warnings[0];
    }
}

}  // namespace

// Closing the game or leaving its page unloaded nothing, so the play was never recorded. It is
// recorded then, and a play that goes on afterwards (the page shown again) takes the same place in
// the log: one session, with everything up to its end. Another instance's play recorded meanwhile
// stays where it is.
TEST_F(CatchLogPlay, APlayRecordedOnLeavingGoesOnInTheSamePlace) {
    Statics::max_obj = 1;
    choose_set("Ladybugs");
    load();
    const double loaded_at = tw.platform.clock.real_time;
    seconds(2.0);
    frame_with({{0, {5, 5}}});
    frame_with({});
    // The scene stays loaded and the play goes on. What is stored now must be found again later,
    // so that the finished play can take its place.
    record_running_plays(*tw.world);
    ASSERT_EQ(stored().sessions.size(), 1u) << "the game may end here";
    EXPECT_EQ(stored().sessions[0].touches, 1);
    EXPECT_NEAR(static_cast<double>(stored().sessions[0].real_ms), (tw.platform.clock.real_time - loaded_at) * 1000.0,
                1.0);
    // The second call falls in the same frame, with no time gone by and no new touch, so even the
    // text must be the same.
    const std::string once = *tw.platform.prefs->load_document(kCatchLogDocument);
    record_running_plays(*tw.world);
    EXPECT_EQ(*tw.platform.prefs->load_document(kCatchLogDocument), once) << "nothing new, nothing written";

    // Another instance on the same store records a play of its own.
    CatchLog_history other = stored();
    // This play goes in after the chase and brings an empty heat, so from here on the log's heat
    // belongs to the other instance's session.
    other.add({CatchLog_kind::scare, "HatePlay", "WOLF", 9000, 3, 0, 2}, {});
    tw.platform.prefs->save_document(kCatchLogDocument, write_catch_log(other));

    seconds(1.0);
    frame_with({{0, {1075, 1915}}});
    frame_with({});
    // The unload replaces the session stored earlier. A third session, or one with just the second
    // touch, would mean that the play was recorded as a new one.
    tw.world->load_scene("main_ios");
    step();
    const CatchLog_history h = stored();
    ASSERT_EQ(h.sessions.size(), 2u);
    EXPECT_EQ(h.sessions[0].set, "Ladybugs");
    EXPECT_EQ(h.sessions[0].touches, 2);
    // The stored end may lie one frame away from the clock read here, so about 16.7 ms are allowed
    // on top of the rounding.
    EXPECT_NEAR(static_cast<double>(h.sessions[0].real_ms), (tw.platform.clock.real_time - loaded_at) * 1000.0,
                1000.0 / 60.0 + 1.0);
    EXPECT_EQ(h.sessions[1].set, "WOLF");
    EXPECT_EQ(h.last_heat, CatchLog_heat{}) << "the newest session's touches: the other instance's";
    // The unload has already written the play, and a further call must neither write it again nor
    // disturb the other session.
    record_running_plays(*tw.world);
    EXPECT_EQ(stored(), h) << "the menu runs no play";
}
