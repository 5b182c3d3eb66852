// The desktop loop on SDL's dummy video and audio drivers: no display, no sound card.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "apps/pounce/desktop/desktop_app.h"
#include "apps/pounce/product_window.h"
#include "engine/backend/desktop/sdl_mixer.h"
#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/catch_log/history_store.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;

namespace {

// What the probe saw, frame by frame.
struct Seen {
    int updates = 0;
    eng::Screen screen;
    bool touched = false;
    bool clicked = false;
    std::function<void(eng::World&, int)> on_update;  // given the update number, from 1
    std::vector<int> left_after;                      // the updates seen when the game was told it is leaving
};
// Shared by the tests and the probe, because the scene's builder makes the probe with no
// arguments. It adds up over runs, so a test that runs the loop several times must clear it before
// each one.
Seen seen;

class Probe : public eng::Behaviour<Probe> {
public:
    static constexpr std::string_view kType = "Probe";
    void update() override {
        // Counted before the callback, so on_update gets 1 in the first frame and a test can name
        // the frame in which it acts.
        ++seen.updates;
        const eng::Platform& p = world().platform();
        seen.screen = p.screen;
        // Once true this stays true, so a press that lasts a single frame is still known after the
        // run.
        seen.touched = seen.touched || !p.input.touches.empty();
        seen.clicked = seen.clicked || p.input.mouse_down;
        // Called last, so what the callback changes in this frame shows in the recorded screen and
        // input from the next update at the earliest.
        if (seen.on_update) seen.on_update(world(), seen.updates);
    }
};

class DesktopLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // The drivers must be chosen before SDL starts; the final 1 overrides a value already set
        // in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        seen = {};
        // The process number keeps test programs running side by side out of each other's folder.
        // Tests within one process share the name, so TearDown empties it between them.
        dir_ = fs::temp_directory_path() / ("pounce-desktop-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the loop with a scene holding only the probe, and returns its exit status. The settings
    // go to the test's own folder, and runs within one test share that file.
    int run(std::vector<std::string> args) {
        args.insert(args.end(), {"--prefs", (dir_ / "settings.db").string()});
        pounce::FrontEndGame game;
        game.start_scene = "Probe";
        game.setup = [](eng::World& w) {
            w.register_scene("Probe", [](eng::World& world) { world.create("probe").add<Probe>(); });
        };
        // Stores the update count at each call, so the length of the list tells how often the game
        // was told and the value tells when.
        game.leaving = [](eng::World&) { seen.left_after.push_back(seen.updates); };
        return pounce::run_desktop_app(args, game);
    }

    fs::path dir_;
};

SDL_Event left_button_down() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 20;
    e.button.y = 30;
    return e;
}

TEST_F(DesktopLoop, RunsTheGivenNumberOfFramesOnTheWindowsScreen) {
    EXPECT_EQ(run({"--frames", "7", "--screen", "300x500"}), 0);
    EXPECT_EQ(seen.updates, 7);
    EXPECT_EQ(seen.screen.width, 300);
    EXPECT_EQ(seen.screen.height, 500);
}

// Across 640K pixels the frames are drawn on another number of threads, by a new renderer.
TEST_F(DesktopLoop, TheGameFollowsTheWindowAsItIsResized) {
    std::vector<std::pair<int, int>> screens;
    seen.on_update = [&](eng::World& w, int n) {
        screens.emplace_back(w.platform().screen.width, w.platform().screen.height);
        // SDL numbers windows from 1 once its video starts, and the test has no other handle on
        // the one the loop opened.
        SDL_Window* window = SDL_GetWindowFromID(1);
        if (n == 2) SDL_SetWindowSize(window, 1080, 1920);
        if (n == 4) SDL_SetWindowSize(window, 300, 500);
    };
    EXPECT_EQ(run({"--frames", "6", "--screen", "300x500"}), 0);
    // The size is noted before the resize is asked for, so a change made in update 2 first shows
    // in update 3. The steps go from 150,000 pixels to 2,073,600 and back, crossing the 640K mark
    // both ways.
    const std::vector<std::pair<int, int>> expected{{300, 500},   {300, 500}, {1080, 1920},
                                                    {1080, 1920}, {300, 500}, {300, 500}};
    EXPECT_EQ(screens, expected);
}

// However the loop ends, the game is told once, after its last frame, that it is leaving (a play
// ended by closing the window was lost).
TEST_F(DesktopLoop, QuittingAndClosingTheWindowEndTheLoop) {
    struct Case {
        const char* what;
        std::function<void(eng::World&)> end;
        int updates;  // a closed window is seen at the next frame's events
        const char* frames = "1000";
    };
    // The first row does nothing in update 3 and ends by its limit of 5 frames. The other two have
    // 1000 frames to spend, so stopping at 3 shows that the quit ended the loop.
    const Case cases[] = {
        {"the frames run out", [](eng::World&) {}, 5, "5"},
        {"the game quits", [](eng::World& w) { w.platform().device->quit(); }, 3},
        {"the owner closes the window",
         [](eng::World&) {
             SDL_Event e{};
             e.type = SDL_QUIT;
             SDL_PushEvent(&e);
         },
         3},
    };
    for (const Case& c : cases) {
        seen = {};
        seen.on_update = [&](eng::World& w, int n) {
            if (n == 2) w.platform().device->vibrate();  // the shake runs in between
            if (n == 3) c.end(w);
        };
        EXPECT_EQ(run({"--frames", c.frames}), 0) << c.what;
        EXPECT_EQ(seen.updates, c.updates) << c.what;
        // The braces make a list of one element holding the count, so a second call, or one made
        // before the last frame, fails here.
        EXPECT_EQ(seen.left_after, std::vector<int>{c.updates}) << c.what;
    }
}

// A minimized or hidden window plays no frame until it shows again, and the game counts none of
// that time: neither the play's time nor the catch log's minutes grow while the cat cannot see,
// and its sound is held meanwhile.
TEST_F(DesktopLoop, AWindowOutOfSightWaitsAndCountsNoTime) {
    using Wall = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kAway{600};
    struct Case {
        const char* what;
        Uint32 type;  // of the event that brings the window back
        Uint8 away, back;
        int updates;
    };
    const Case cases[] = {
        {"minimized and restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, 6},
        {"hidden and shown", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, 6},
        {"closed while minimized", SDL_QUIT, SDL_WINDOWEVENT_MINIMIZED, 0, 3},
    };
    // Also called from the helper thread, which SDL allows for pushing events. For SDL_QUIT only
    // the type matters, so that row leaves its second code at 0.
    auto push = [](Uint32 type, Uint8 what) {
        SDL_Event e{};
        e.type = type;
        e.window.windowID = 1;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    for (const Case& c : cases) {
        seen = {};
        std::thread bring_back;
        Wall::time_point left{}, returned{};
        double real_before = 0.0, real_after = 0.0;
        const eng::SdlMixer* mixer = nullptr;  // the run's own: read only while it runs
        // The two hold flags start at the values that fail the checks below, so a run that never
        // sets them cannot pass.
        bool sounding = false, held_away = false, held_back = true;
        seen.on_update = [&](eng::World& w, int n) {
            if (n == 3) {
                mixer = dynamic_cast<const eng::SdlMixer*>(w.platform().mixer.get());
                sounding = mixer && mixer->has_device();
                real_before = w.clock().real_time;
                left = Wall::now();
                push(SDL_WINDOWEVENT, c.away);
                // The loop plays no frame while the window is away, so on_update cannot bring it
                // back and another thread has to. It reads the mixer before pushing the event,
                // while the loop is still waiting and the mixer still exists.
                bring_back = std::thread([&] {
                    std::this_thread::sleep_for(kAway);
                    held_away = mixer && mixer->held();
                    push(c.type, c.back);
                });
            }
            if (n == 4) {
                real_after = w.clock().real_time;
                returned = Wall::now();
                held_back = mixer->held();
            }
        };
        EXPECT_EQ(run({"--frames", "6"}), 0) << c.what;
        // Joined before held_away is read, and before the locals the thread refers to go out of
        // scope.
        bring_back.join();
        EXPECT_EQ(seen.updates, c.updates) << c.what;
        EXPECT_EQ(seen.left_after, std::vector<int>{c.updates}) << c.what;
        // The row closed while minimized never reaches update 4, so it has no return time or later
        // clock to compare.
        if (c.updates < 4) continue;
        EXPECT_GE(returned - left, kAway) << c.what << ": the next frame came while the window was away";
        // Counting the time away would add at least 0.6 s, well over this limit, while an ordinary
        // frame's step fits under it.
        EXPECT_LT(real_after - real_before, 0.25) << c.what << ": the time away was counted";
        ASSERT_TRUE(sounding) << c.what;
        EXPECT_TRUE(held_away) << c.what << ": the sound played on while the window was away";
        EXPECT_FALSE(held_back) << c.what << ": the sound stayed held after the window came back";
    }
}

TEST_F(DesktopLoop, TheLeftButtonIsAClickOnTheDesktopAndATouchOnPhones) {
    struct Case {
        const char* platform;
        bool touched, clicked;
    };
    const Case cases[] = {{"linux", false, true}, {"android", true, false}, {"ios", true, false}};
    for (const Case& c : cases) {
        seen = {};
        seen.on_update = [](eng::World&, int n) {
            SDL_Event e = left_button_down();
            // Pushed during update 1, so the press reaches the probe in a later update; the run of
            // 3 frames leaves room for that.
            if (n == 1) SDL_PushEvent(&e);
        };
        EXPECT_EQ(run({"--frames", "3", "--platform", c.platform}), 0);
        EXPECT_EQ(seen.touched, c.touched) << c.platform;
        EXPECT_EQ(seen.clicked, c.clicked) << c.platform;
    }
}

TEST_F(DesktopLoop, TheWindowDrawsOnlyTheFramesThatShowAChange) {
    // The texture lookup below serves as the sign that a frame is being drawn. Several lookups in
    // one frame add the same number, which the set keeps once.
    std::set<int> drawn;  // the updates after which a frame was drawn
    const eng::Image red(4, 4, {255, 0, 0, 255});
    // Filled in when the scene is built, which comes before the first update, so the callback can
    // use it.
    eng::UITexture* picture = nullptr;
    pounce::FrontEndGame game;
    game.start_scene = "Probe";
    game.setup = [&](eng::World& w) {
        w.register_scene("Probe", [&](eng::World& world) {
            world.create("probe").add<Probe>();
            picture = &world.create("ui").add<eng::UIRoot>().node().add_child("picture").add<eng::UITexture>();
            picture->set_texture("red");
        });
    };
    game.textures = [&](eng::World&) {
        return [&](const std::string&) -> const eng::Image* {
            drawn.insert(seen.updates);
            return &red;
        };
    };
    seen.on_update = [&](eng::World&, int n) {
        if (n == 10) picture->set_color({0, 1, 0, 1});
        if (n == 20) picture->node().set_local_position({50, 0, 0});
    };
    // Calls the app directly because the fixture's run builds its own game, which has no texture
    // lookup to watch.
    EXPECT_EQ(pounce::run_desktop_app({"--frames", "30", "--prefs", (dir_ / "settings.db").string()}, game), 0);
    EXPECT_EQ(seen.updates, 30) << "the game runs every frame";
    // Update 1 is the first picture, 10 the new colour and 20 the move. Each is drawn before the
    // next update raises the count, so a change shown a frame late would appear as 11 or 21.
    EXPECT_EQ(drawn, (std::set<int>{1, 10, 20}));
}

TEST_F(DesktopLoop, BadCommandLinesAndUnknownScenesExitWithStatus2) {
    EXPECT_EQ(run({"--scene", "Nowhere"}), 2);
    EXPECT_EQ(run({"--screen", "wide"}), 2);
    // Both lines are refused before the scene plays a frame.
    EXPECT_EQ(seen.updates, 0);
}

TEST_F(DesktopLoop, AnUnknownLanguageWarnsAsTheSimulatorDoes) {
    std::string language;
    // Copied out during the run, since the world and its device belong to the loop.
    seen.on_update = [&](eng::World& w, int) { language = w.platform().device->system_language(); };
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--frames", "2", "--language", "xx"}), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--language: no language named 'xx'; the device reports English"), std::string::npos) << err;
    EXPECT_EQ(language, "English");
}

TEST_F(DesktopLoop, TheGameStartsAtItsMenuAndPlays) {
    std::vector<std::string> args{"--frames", "30", "--prefs", (dir_ / "game.db").string()};
    EXPECT_EQ(pounce::run_desktop(args), 0);
    // Added to the same list, so the second run opens the settings file the first one used.
    args.insert(args.end(), {"--scene", "GamePlay_ios", "--platform", "android"});
    EXPECT_EQ(pounce::run_desktop(args), 0);
    // The play the frames ended is in the catch log.
    test::RecordingLog log;
    const eng::SqlitePrefs prefs((dir_ / "game.db").string(), log);
    const CatchLog_history h = load_catch_log(prefs).history;
    // Exactly one session after two runs: the play is logged although only the frame limit ended
    // it, and the run without a scene option adds none.
    ASSERT_EQ(h.sessions.size(), 1u);
    EXPECT_EQ(h.sessions[0].scene, "GamePlay_ios");
}

}  // namespace
