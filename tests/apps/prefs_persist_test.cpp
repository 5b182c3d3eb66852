/*
 * Checks that options and catch log entries kept in a settings file survive from one simulator run
 * to the next, and that a damaged file still lets the game start. Each run goes through one helper
 * that resets the process-wide game state, plays a script against a given file and returns the
 * printed trace, which the tests search for expected lines. The file is therefore the link between
 * two runs. The two-window test also opens stores directly, and the damaged-file cases build their
 * file first, then play the same script on it.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/device/log.h"
#include "game/catch_log/history_store.h"
#include "game/core/Statics.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Plays the script on the given settings file and returns the whole trace. A caller that passes
// `status` takes over judging the exit code; with null, a non-zero code fails the test here.
std::string run(const std::string& prefs, const std::string& script, int* status = nullptr,
                const std::string& device_language = "English") {
    // Statics outlive a runner, so without this reset an option left by an earlier run could pass
    // for one read from the file.
    Statics::reset();
    pounce::SimOptions o;
    o.prefs_file = prefs;
    o.language = device_language;
    std::ostringstream out;
    {
        // The inner scope destroys the runner before the trace is read and before the second
        // reset, so whatever it prints on its way out is included.
        pounce::SimRunner runner(o, out, pounce::product_game());
        const int s = runner.run(script);
        if (status)
            *status = s;
        else
            EXPECT_EQ(s, 0);
    }
    Statics::reset();
    return out.str();
}

using test::TempDir;

TEST(PrefsAcrossRuns, OptionsChosenInOneRunAreInForceInTheNext) {
    TempDir dir;
    const std::string file = dir.file("settings.db");
    run(file, "scene main_ios\nframes 2\npress btn_sound_off\npress btn_spd5\npress btn_max1\nframes 2\n");
    // This run presses nothing, so its values can come only from the file. `prefs` is asked before
    // the menu scene loads and so lists what the first run left, not what this menu may write.
    const std::string second = run(file, "prefs\nscene main_ios\nframes 2\nstatics\n");
    EXPECT_NE(second.find("out pref is_using_sound=FALSE text"), std::string::npos) << second;
    EXPECT_NE(second.find("out pref anim_speed=5 int"), std::string::npos);
    EXPECT_NE(second.find("out pref max_obj=1 int"), std::string::npos);
    EXPECT_NE(second.find("out Statics.anim_speed=5"), std::string::npos);
}

// The language the owner switched to is the next run's; a fresh store follows the device.
TEST(PrefsAcrossRuns, TheLanguageChosenIsTheNextRunsWhateverTheDevice) {
    TempDir dir;
    const std::string file = dir.file("settings.db");
    const char* caption = "out label btn_language_caption ";
    const std::string fresh = run(file, "scene main_ios\nframes 2\nlabels\n", nullptr, "Japanese");
    EXPECT_NE(fresh.find(std::string(caption) + "言語：日本語"), std::string::npos) << fresh;
    // One press moves the caption on from Japanese to Korean, a language that neither device below
    // reports.
    run(file, "scene main_ios\nframes 2\npress btn_language\nframes 2\n", nullptr, "Japanese");
    for (const char* device : {"Japanese", "English"}) {
        const std::string next = run(file, "prefs\nscene main_ios\nframes 2\nlabels\n", nullptr, device);
        EXPECT_NE(next.find("out pref language=Korean text"), std::string::npos) << next;
        EXPECT_NE(next.find(std::string(caption) + "언어: 한국어"), std::string::npos) << device << "\n" << next;
    }
}

// A play the run starts in reads the same options the options panel would load.
TEST(PrefsAcrossRuns, APlayStartedDirectlyUsesTheStoredOptionsOrThePanelsDefaults) {
    TempDir dir;
    const std::string file = dir.file("settings.db");
    for (const char* scene : {"GamePlay_ios", "HatePlay"}) {
        // Each scene gets its own unused file, such as empty_HatePlay.db, so the first scene's run
        // cannot leave options for the second. The menu is never opened here.
        const std::string fresh =
            run(dir.file(std::string("empty_") + scene + ".db"),
                std::string("set target_obj_set_info Mice\nscene ") + scene + "\nframes 2\nstatics\n");
        for (const char* line : {"out Statics.is_using_sound=true", "out Statics.is_using_vib=true",
                                 "out Statics.anim_speed=3", "out Statics.max_obj=3"})
            EXPECT_NE(fresh.find(line), std::string::npos) << scene << ": " << line;
    }
    run(file,
        "scene main_ios\nframes 2\npress btn_sound_off\npress btn_vib_off\npress btn_spd5\npress btn_max1\nframes 2\n");
    // Both scenes read the one file the menu run wrote, with values that all differ from the
    // defaults checked above.
    for (const char* scene : {"GamePlay_ios", "HatePlay"}) {
        const std::string direct =
            run(file, std::string("set target_obj_set_info Mice\nscene ") + scene + "\nframes 2\nstatics\n");
        for (const char* line : {"out Statics.is_using_sound=false", "out Statics.is_using_vib=false",
                                 "out Statics.anim_speed=5", "out Statics.max_obj=1"})
            EXPECT_NE(direct.find(line), std::string::npos) << scene << ": " << line;
    }
}

// Drops every message, for stores whose warnings are not what the test is about.
class QuietLog : public eng::Log {
public:
    void write(eng::LogLevel, std::string_view) override {}
};

// A window started earlier on the same settings file wrote the whole catch log from its memory at
// its next play, and the other window's play was gone.
TEST(PrefsAcrossRuns, TwoWindowsOnOneFileKeepEachOthersPlaysAndOptions) {
    TempDir dir;
    const std::string file = dir.file("settings.db");
    QuietLog log;
    // Opened before the other window's run and kept open through it, so anything this store holds
    // in memory predates that run's play and options.
    eng::SqlitePrefs earlier(file, log);
    run(file, "scene main_ios\nframes 2\npress btn_like\nseconds 1\npress btn_like_options\nseconds 1\npress btn_spd5\n"
              "frames 2\nkey back\nseconds 1\npress btn_like_Mice\nseconds 3\npress btn_play_lock\nframes 2\n"
              "press btn_play_close\nseconds 2\n");
    // The run changed only the speed and this store changes only the object count. Finding 5 and 2
    // together below shows that neither writer put back its old value of the other's option.
    earlier.set_int("max_obj", 2);
    ASSERT_TRUE(record_catch_log_session(earlier, log, {CatchLog_kind::chase, "GamePlay_ios", "Flies", 1000, 1, 1, 0},
                                         CatchLog_heat{}));
    // A third store, opened after both writers, shows what is in the file rather than what either
    // of them remembers.
    eng::SqlitePrefs after(file, log);
    EXPECT_EQ(after.get_int("anim_speed"), 5);
    EXPECT_EQ(after.get_int("max_obj"), 2);
    const CatchLog_history h = load_catch_log(after).history;
    ASSERT_EQ(h.sessions.size(), 2u);
    // Sessions come in the order they were recorded: the run's Mice play first, then the one added
    // through the earlier store.
    EXPECT_EQ(h.sessions[0].set, "Mice");
    EXPECT_EQ(h.sessions[1].set, "Flies");
}

// A store the owner left with sound off, speed 5 and one object, and enough other entries to
// fill several pages of the file.
void write_chosen_options(const std::string& path) {
    QuietLog log;
    eng::SqlitePrefs p(path, log);
    p.set_text("is_using_sound", "FALSE");
    p.set_int("anim_speed", 5);
    p.set_int("max_obj", 1);
    // 300 values of 200 characters make 60,000 bytes, so cutting the file in half loses real
    // content.
    for (int i = 0; i < 300; ++i) p.set_text("filler" + std::to_string(i), std::string(200, 'f'));
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller goes on. An empty string leaves a file of length zero.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `body` in a child as nobody when we are root (permission bits stop no root), and hands
// back what it returned.
std::string as_unprivileged(const TempDir& dir, const std::function<std::string()>& body) {
    // An ordinary user is already stopped by the permission bits, so no child is needed.
    if (geteuid() != 0) return body();
    constexpr uid_t nobody = 65534;
    // The child must own the files root has just made, and the folder too, to create its trace
    // there. The mode bits stay, so a 0444 file remains read-only even for its new owner.
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        EXPECT_EQ(lchown(e.path().c_str(), nobody, nobody), 0);
    EXPECT_EQ(chown(dir.path().c_str(), nobody, nobody), 0);
    const std::string out = dir.file("child-trace.txt");
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Groups and group id go first: once setuid has given up root, the other two calls would
        // be refused.
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(3);
        // The child's memory is its own, so the result travels back through a file.
        write_bytes(out, body());
        // Expectations that fail in the child are not counted in the parent, so the exit code
        // carries them. `_exit` also skips the destructors of objects copied from the parent.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return read_bytes(out);
}

// One kind of damage and what the game should make of it. `make` receives a path where nothing
// exists yet; `warns` is matched both ways, so false means a settings warning fails the case.
struct BrokenFile {
    const char* name;
    std::function<void(const TempDir&, const std::string&)> make;
    bool warns;
    bool keeps_chosen_options;  // else the defaults: sound on, speed 3, three objects
    bool read_only;
};

class GameOnBrokenSettings : public ::testing::TestWithParam<BrokenFile> {};

// The game starts, plays and goes back to the menu on every kind of damaged settings file.
TEST_P(GameOnBrokenSettings, StartsWithAWarningAndSaneOptions) {
    const BrokenFile& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("settings.db");
    c.make(dir, path);
    const char* script =
        "scene main_ios\nframes 2\nstatics\npress btn_like\nseconds 1\npress btn_like_Mice\nseconds 3\n"
        "press btn_play_lock\nframes 2\npress btn_play_close\nseconds 2\n";
    // The status is put in front of the trace because, when this runs in a child, a variable set
    // there would never reach the parent.
    auto play = [&] {
        int status = -1;
        std::string trace = run(path, script, &status);
        return "status " + std::to_string(status) + "\n" + trace;
    };
    const std::string trace = c.read_only ? as_unprivileged(dir, play) : play();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(trace.rfind("status 0\n", 0), 0u) << trace;
    EXPECT_EQ(trace.find(" error "), std::string::npos) << trace;
    EXPECT_EQ(trace.find(" warn settings:") != std::string::npos, c.warns) << trace;
    EXPECT_NE(trace.find(" scene GamePlay_ios"), std::string::npos) << trace;
    const bool chosen = c.keeps_chosen_options;
    EXPECT_NE(trace.find(chosen ? "Statics.is_using_sound=false" : "Statics.is_using_sound=true"), std::string::npos);
    EXPECT_NE(trace.find(chosen ? "Statics.anim_speed=5" : "Statics.anim_speed=3"), std::string::npos);
    EXPECT_NE(trace.find(chosen ? "Statics.max_obj=1" : "Statics.max_obj=3"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameOnBrokenSettings,
    ::testing::Values(
        BrokenFile{"garbage", [](const TempDir&, const std::string& p) { write_bytes(p, std::string(8192, '\x9c')); },
                   true, false, false},
        BrokenFile{"truncated",
                   [](const TempDir&, const std::string& p) {
                       write_chosen_options(p);
                       const std::string whole = read_bytes(p);
                       // The first half keeps the database header, so the file still begins like a
                       // real one but lacks the pages after the cut.
                       write_bytes(p, whole.substr(0, whole.size() / 2));
                   },
                   true, false, false},
        BrokenFile{"zero_length", [](const TempDir&, const std::string& p) { write_bytes(p, ""); }, false, false,
                   false},
        BrokenFile{"folder_in_its_place", [](const TempDir&, const std::string& p) { fs::create_directory(p); }, true,
                   false, false},
        BrokenFile{"options_of_the_wrong_kind",
                   [](const TempDir&, const std::string& p) {
                       // The database itself is sound here; only the kinds of the values are
                       // wrong, so defaults are expected without a warning.
                       QuietLog log;
                       eng::SqlitePrefs prefs(p, log);
                       prefs.set_int("is_using_sound", 1);
                       prefs.set_text("anim_speed", "fast");
                       prefs.set_text("max_obj", "");
                   },
                   false, false, false},
        BrokenFile{"read_only",
                   [](const TempDir&, const std::string& p) {
                       // Filled before the chmod, which would stop the writing. The file can still
                       // be read, so the chosen options hold even though a warning is due.
                       write_chosen_options(p);
                       ASSERT_EQ(chmod(p.c_str(), 0444), 0);
                   },
                   true, true, true},
        // One row past the table's rules used to cost every option: now only itself.
        BrokenFile{"one_row_breaking_the_rules",
                   [](const TempDir&, const std::string& p) {
                       write_chosen_options(p);
                       sqlite3* db = nullptr;
                       ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
                       EXPECT_EQ(sqlite3_exec(db,
                                              "PRAGMA ignore_check_constraints = ON;"
                                              "INSERT INTO prefs VALUES ('speed', 'int', NULL, 99999999999)",
                                              nullptr, nullptr, nullptr),
                                 SQLITE_OK);
                       sqlite3_close(db);
                   },
                   true, true, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
