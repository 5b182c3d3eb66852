// The settings store under SIGKILL: a child process writes option changes in a loop and is
// killed at random moments. After every kill the file opens cleanly, holds for each key the
// value before or after the last write begun, and the game starts with it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/device/log.h"
#include "game/core/Statics.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;

// Keeps the warnings and errors, which a clean open has none of.
class WarningLog : public eng::Log {
public:
    void write(eng::LogLevel level, std::string_view text) override {
        if (level != eng::LogLevel::log) lines += std::string(text) + "\n";
    }
    std::string lines;
};

// One write as the child announces it: "KEY VALUE\n"; integer keys hold integers.
struct Write {
    std::string key;
    std::string value;
};

bool is_int_key(const std::string& key) { return key == "anim_speed" || key == "max_obj"; }

Write draw_write(std::mt19937_64& rnd) {
    static const char* const scenes[] = {"main_ios", "GamePlay_ios", "HatePlay", "BirdPlay"};
    switch (rnd() % 5) {
        case 0: return {"is_using_sound", rnd() % 2 ? "TRUE" : "FALSE"};
        case 1: return {"is_using_vib", rnd() % 2 ? "TRUE" : "FALSE"};
        case 2: return {"anim_speed", std::to_string(1 + rnd() % 5)};
        case 3: return {"max_obj", std::to_string(1 + rnd() % 5)};
        default: return {"previous_scene", scenes[rnd() % 4]};
    }
}

// The child: opens the store and writes until it is killed, telling the parent each write first.
[[noreturn]] void write_until_killed(const std::string& path, int announce_fd, std::uint64_t seed) {
    WarningLog log;
    eng::SqlitePrefs prefs(path, log);
    std::mt19937_64 rnd(seed);
    for (int i = 0; i < 1000000; ++i) {
        const Write w = draw_write(rnd);
        const std::string line = w.key + " " + w.value + "\n";  // far below PIPE_BUF: one atomic write
        if (::write(announce_fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
        if (is_int_key(w.key))
            prefs.set_int(w.key, std::stoi(w.value));
        else
            prefs.set_text(w.key, w.value);
    }
    _exit(0);
}

std::vector<Write> read_announcements(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    std::vector<Write> out;
    std::istringstream lines(text);
    for (std::string key, value; lines >> key >> value;) out.push_back({key, value});
    return out;
}

std::map<std::string, std::string> stored(const eng::Prefs& prefs) {
    std::map<std::string, std::string> out;
    for (const eng::PrefEntry& e : prefs.entries()) out[e.key] = e.is_int ? std::to_string(e.number) : e.text;
    return out;
}

std::string game_start(const std::string& path) {
    Statics::reset();
    pounce::SimOptions options;
    options.prefs_file = path;
    std::ostringstream out;
    {
        pounce::SimRunner runner(options, out, pounce::product_game());
        EXPECT_EQ(runner.run("scene main_ios\nframes 2\nstatics\n"), 0);
    }
    Statics::reset();
    return out.str();
}

TEST(PrefsUnderKill, EveryKillLeavesTheValueBeforeOrAfterTheLastWrite) {
    // A kill, unlike a power cut, leaves the page cache alone: a memory file system tests the same
    // and spares the syncs of every write.
    const test::TempDir dir("pounce-kill", fs::exists("/dev/shm") ? "/dev/shm" : "");
    const std::string path = dir.file("settings.db");
    std::mt19937_64 rnd(0x50756e6365);  // the kill moments
    std::map<std::string, std::string> known;
    int kills_mid_write = 0, kills_before_any_write = 0;
    std::size_t writes_begun = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            write_until_killed(path, fds[1], rnd());
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(rnd() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        const std::vector<Write> writes = read_announcements(fds[0]);
        close(fds[0]);

        // Every announced write but the last has returned; the last may have landed or not.
        std::map<std::string, std::string> before = known;
        for (std::size_t i = 0; i + 1 < writes.size(); ++i) before[writes[i].key] = writes[i].value;
        std::map<std::string, std::string> after = before;
        if (!writes.empty()) after[writes.back().key] = writes.back().value;

        WarningLog log;
        std::map<std::string, std::string> now;
        {
            eng::SqlitePrefs prefs(path, log);
            EXPECT_TRUE(prefs.persistent()) << "kill " << kill;
            now = stored(prefs);
        }
        EXPECT_EQ(log.lines, "") << "kill " << kill;
        ASSERT_TRUE(now == before || now == after) << "kill " << kill << " after " << writes.size() << " writes";
        if (!writes.empty() && before != after && now == before) ++kills_mid_write;
        kills_before_any_write += writes.empty();
        writes_begun += writes.size();

        // The game starts on what survived; its start writes the options back as it read them.
        const std::string trace = game_start(path);
        EXPECT_EQ(trace.find(" warn "), std::string::npos) << trace;
        EXPECT_EQ(trace.find(" error "), std::string::npos) << trace;
        for (const char* key : {"anim_speed", "max_obj", "is_using_sound", "is_using_vib"}) {
            if (!now.count(key)) continue;
            const std::string value = is_int_key(key) ? now[key] : now[key] == "TRUE" ? "true" : "false";
            EXPECT_NE(trace.find("Statics." + std::string(key) + "=" + value), std::string::npos) << key;
        }
        eng::SqlitePrefs reopened(path, log);
        known = stored(reopened);
    }
    std::cout << kKills << " kills, " << writes_begun << " writes begun; " << kills_before_any_write
              << " kills came before the first write, " << kills_mid_write << " took the last write with them\n";
}

}  // namespace
