// The pounce command at its door: options out of range, scripts that are missing, folders or
// garbage. Each gets a clear message and exit status 2, or a warning and a sane default.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Cli : public ::testing::Test {
protected:
    Cli() { write("ok.txt", "scene main_ios\nframes 2\n"); }

    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // Runs the binary with these arguments (none holds a space or a quote) and no input.
    Result pounce(const std::vector<std::string>& args) const {
        std::string cmd = POUNCE_BIN;
        for (const std::string& a : args) cmd += " '" + a + "'";
        cmd += " </dev/null >" + file("out") + " 2>" + file("err");
        const int raw = std::system(cmd.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        r.out = slurp(dir_ / "out");
        r.err = slurp(dir_ / "err");
        return r;
    }

    test::TempDir tmp_{"pounce-cli"};
    fs::path dir_ = tmp_.path();
};

TEST_F(Cli, BadOptionsAndScriptsExitWithStatus2AndSayWhy) {
    const std::string ok = file("ok.txt");
    const std::string garbage = write("garbage.txt", std::string("\x7f\x45\x4c\x46\x02\x01\0\0 junk", 13));
    const std::string nowhere = write("nowhere.txt", "frames 1\nscene Nowhere\n");
    struct Case {
        std::vector<std::string> args;
        const char* err;  // in standard error, or else in the trace
        const char* out;
    };
    const Case cases[] = {
        {{"sim"}, "a script file", ""},
        {{"sim", "--screen", "0x0", ok}, "--screen takes WxH", ""},
        {{"sim", "--screen", "1080x", ok}, "--screen takes WxH", ""},
        {{"sim", "--fps", "0", ok}, "--fps takes 1 to 1000", ""},
        {{"sim", "--fps", "sixty", ok}, "--fps takes 1 to 1000", ""},
        {{"sim", "--platform", "amiga", ok}, "--platform takes", ""},
        {{"sim", "--seed", "-1", ok}, "--seed takes a whole number", ""},
        {{"sim", "--ads-latency", "-2", ok}, "--ads-latency takes seconds", ""},
        {{"sim", "--prefs"}, "--prefs needs a value", ""},
        {{"sim", "--bogus", ok}, "unknown option --bogus", ""},
        {{"sim", ok, ok}, "only one script", ""},
        {{"sim", file("missing.txt")}, "cannot read", ""},
        {{"sim", dir_.string()}, "cannot read", ""},
        {{"sim", garbage}, "", "0 error script line 1: unknown command"},
        {{"sim", nowhere}, "", "1 error script line 2: no scene named Nowhere"},
        {{"csv", dir_.string()}, "it is a folder", ""},
        {{"csv", file("missing.csv")}, "cannot read", ""},
        {{"report", "--prefs", dir_.string()}, "is a folder", ""},
        // Handed to the window's own program, which says it as the command always has.
        {{"--bogus"}, "pounce: unknown option --bogus", ""},
        {{"--frames", "x"}, "--frames takes a whole number", ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        const Result r = pounce(c.args);
        EXPECT_EQ(r.status, 2) << shown << "\n" << r.err << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << shown << "\n" << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << shown << "\n" << r.out;
    }
}

TEST_F(Cli, HelpListsTheScriptLines) {
    for (const char* asked : {"--help", "sim --help"}) {
        std::vector<std::string> args;
        std::istringstream words(asked);
        for (std::string w; words >> w;) args.push_back(w);
        const Result r = pounce(args);
        EXPECT_EQ(r.status, 0) << asked << "\n" << r.err;
        for (const char* line : {"usage: pounce", "  touch X Y [X Y ...]", "  screenshot FILE"})
            EXPECT_NE(r.out.find(line), std::string::npos) << asked << " lacks " << line << ":\n" << r.out;
    }
}

// The simulator and the tools start with no SDL (nor the libraries behind it) to load; the window
// is its own program beside `pounce`, and without it `pounce` says so rather than failing unclear.
TEST_F(Cli, TheSimulatorLoadsNoSdlAndHandsTheWindowToItsOwnProgram) {
    // A program that loads SDL names its library among those it needs; one linked whole has none.
    EXPECT_EQ(slurp(POUNCE_BIN).find("libSDL2"), std::string::npos);
    EXPECT_NE(slurp(fs::path(POUNCE_BIN).parent_path() / "pounce-window").find("libSDL2"), std::string::npos);

    const fs::path alone = dir_ / "alone";
    fs::create_directory(alone);
    fs::copy_file(POUNCE_BIN, alone / "pounce");
    const std::string cmd =
        (alone / "pounce").string() + " --frames 1 </dev/null >" + file("out") + " 2>" + file("err");
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    const std::string err = slurp(dir_ / "err");
    EXPECT_NE(err.find("pounce: cannot start the window's program " + (alone / "pounce-window").string()),
              std::string::npos)
        << err;
    EXPECT_EQ(std::system(((alone / "pounce").string() + " sim " + file("ok.txt") + " >/dev/null").c_str()), 0)
        << "the simulator needs nothing beside it";
}

// The README's table of script lines names each line `pounce sim --help` lists, with the same
// arguments, and no other: a line added to the parser and not to the page fails here.
TEST_F(Cli, ReadmeTableHoldsTheScriptLinesOfTheHelp) {
    const Result r = pounce({"sim", "--help"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::set<std::string> helped;
    std::istringstream help(r.out.substr(r.out.find("script lines for pounce sim")));
    std::string line;
    std::getline(help, line);
    while (std::getline(help, line) && line.rfind("  ", 0) == 0) {
        const std::size_t end = line.find("  ", 2);
        helped.insert(line.substr(2, end - 2));
    }

    std::istringstream readme(slurp(fs::path(POUNCE_SOURCE_DIR) / "README.md"));
    while (std::getline(readme, line) && !line.ends_with("Script lines:")) continue;
    while (std::getline(readme, line) && line.rfind("| line |", 0) != 0) continue;
    std::set<std::string> tabled;
    while (std::getline(readme, line) && line.rfind("|", 0) == 0) {
        // A bar inside a cell is escaped as \|.
        std::string first;
        for (std::size_t i = 1; i < line.size() && line[i] != '|'; ++i)
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|')
                first += line[++i];
            else
                first += line[i];
        for (std::size_t open = first.find('`'); open != std::string::npos; open = first.find('`', open + 1)) {
            const std::size_t close = first.find('`', open + 1);
            tabled.insert(first.substr(open + 1, close - open - 1));
            open = close;
        }
    }
    ASSERT_FALSE(helped.empty()) << r.out;
    EXPECT_EQ(tabled, helped);
}

TEST_F(Cli, DoubtfulSettingsWarnAndTheGameGoesOn) {
    const std::string ok = file("ok.txt");
    const Result klingon = pounce({"sim", "--language", "Klingon", ok});
    EXPECT_EQ(klingon.status, 0) << klingon.err;
    EXPECT_NE(klingon.out.find("0 warn --language: no language named 'Klingon'; the device reports English"),
              std::string::npos)
        << klingon.out;
    EXPECT_NE(klingon.out.find("scene main_ios"), std::string::npos);

    const Result folder = pounce({"sim", "--prefs", dir_.string(), ok});
    EXPECT_EQ(folder.status, 0) << folder.err;
    EXPECT_NE(folder.out.find("warn settings: cannot write settings file"), std::string::npos) << folder.out;
    EXPECT_EQ(folder.out.find(" error "), std::string::npos) << folder.out;
}

}  // namespace

namespace {

// The desktop game on SDL's dummy drivers, its standard error into `err_file`; `prepare` runs in the
// child just before the game starts.
pid_t start_desktop(
    const std::vector<std::string>& args, const std::string& err_file, const std::function<void()>& prepare = [] {}) {
    std::remove(err_file.c_str());
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!freopen(err_file.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(126);
        prepare();
        std::vector<char*> argv{const_cast<char*>(POUNCE_BIN)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(POUNCE_BIN, argv.data());
        _exit(127);
    }
    return pid;
}

// The exit status of the started game, or -1 when it is still running 60 s later (it is then killed).
int desktop_status(pid_t pid) {
    for (int waited = 0; waited < 6000; ++waited) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// The desktop game signalled once `ready` holds (polled every 10 ms) and `after_ms` have passed.
int desktop_signalled(
    const std::vector<std::string>& args, int signal, int after_ms, const std::string& err_file,
    const std::function<bool()>& ready = [] { return true; }) {
    const pid_t pid = start_desktop(args, err_file);
    for (int waited = 0; waited < 6000 && !ready(); ++waited) usleep(10000);
    usleep(static_cast<useconds_t>(after_ms) * 1000);
    kill(pid, signal);
    return desktop_status(pid);
}

}  // namespace

// A FIFO as the settings file hung the window in open(), deaf to SIGTERM and SIGINT. Now it is refused,
// and either signal ends the game cleanly, at whatever moment it comes.
TEST_F(Cli, DesktopRefusesAFifoAndQuitsOnSignalsAtAnyMoment) {
    const std::string fifo = file("settings.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const auto said_fifo = [&] {
        return slurp(file("err")).find("is a FIFO, not a regular file") != std::string::npos;
    };
    EXPECT_EQ(desktop_signalled({"--prefs", fifo}, SIGTERM, 200, file("err"), said_fifo), 0) << slurp(file("err"));
    EXPECT_TRUE(said_fifo()) << slurp(file("err"));
    EXPECT_TRUE(fs::is_fifo(fifo));

    // Before main has run, the signal's default ends the process, which has not touched anything yet;
    // from the settings file's opening on, the game ends its loop and exits 0.
    int run = 0;
    std::string settings;
    const auto opened = [&] { return fs::exists(settings); };
    for (int signal : {SIGTERM, SIGINT}) {
        for (int after_ms : {0, 5, 50, 300}) {
            settings = file("settings-" + std::to_string(++run) + ".db");
            const int status = desktop_signalled({"--prefs", settings}, signal, after_ms, file("err"));
            EXPECT_TRUE(status == 0 || status == 128 + signal)
                << "signal " << signal << " after " << after_ms << " ms: status " << status << "\n"
                << slurp(file("err"));
            EXPECT_EQ(slurp(file("err")).find("settings:"), std::string::npos) << slurp(file("err"));
        }
        for (int after_ms : {0, 500}) {
            settings = file("settings-" + std::to_string(++run) + ".db");
            EXPECT_EQ(desktop_signalled({"--prefs", settings}, signal, after_ms, file("err"), opened), 0)
                << "signal " << signal << " " << after_ms << " ms after the settings opened\n"
                << slurp(file("err"));
            EXPECT_EQ(slurp(file("err")).find("settings:"), std::string::npos) << slurp(file("err"));
        }
    }
}

// SIGHUP (the terminal closing) killed the window without a clean exit, and a log line into a pipe
// closed early killed it with SIGPIPE (exit 141). A hangup now quits as SIGTERM does; a closed pipe
// costs the log lines and nothing else.
TEST_F(Cli, DesktopQuitsCleanlyOnAHangupAndOutlivesAClosedPipe) {
    const std::string settings = file("hangup.db");
    EXPECT_EQ(desktop_signalled({"--prefs", settings}, SIGHUP, 100, file("err"), [&] { return fs::exists(settings); }),
              0)
        << slurp(file("err"));

    // Two warnings at start: the unknown language and the folder given as settings file.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const pid_t pid =
        start_desktop({"--frames", "30", "--language", "Klingon", "--prefs", dir_.string()}, file("err"), [&] {
            std::signal(SIGPIPE, SIG_DFL);
            dup2(ends[1], STDERR_FILENO);
        });
    close(ends[1]);
    EXPECT_EQ(desktop_status(pid), 0);
}

// Too little memory for the window's frame ended it through the top's generic message with status 1
// (or, from a thread, with "terminate called"); it is now said plainly, with status 2.
TEST_F(Cli, DesktopSaysWhenMemoryRunsOut) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    const pid_t pid =
        start_desktop({"--frames", "5", "--screen", "16000x16000", "--prefs", file("memory.db")}, file("err"), [] {
            const rlimit limit{2'500'000'000, 2'500'000'000};
            setrlimit(RLIMIT_AS, &limit);
        });
    EXPECT_EQ(desktop_status(pid), 2) << slurp(file("err"));
    EXPECT_NE(slurp(file("err")).find("pounce: not enough memory for a 16000x16000 window"), std::string::npos)
        << slurp(file("err"));
#endif
}

// A play ended by closing the game was never in the catch log: only a scene's unload wrote it. The
// window's quit signals and a simulator script that ends in the play now keep it.
TEST_F(Cli, APlayEndedByClosingTheGameIsInTheCatchLog) {
    struct Case {
        const char* how;
        int signal;  // 0: the simulator's script ends
    };
    const Case cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"the script's end", 0}};
    for (const Case& c : cases) {
        const std::string settings = file("closed-" + std::to_string(c.signal) + ".db");
        if (c.signal) {
            EXPECT_EQ(desktop_signalled({"--scene", "GamePlay_ios", "--platform", "android", "--prefs", settings},
                                        c.signal, 1000, file("err"), [&] { return fs::exists(settings); }),
                      0)
                << c.how << "\n"
                << slurp(file("err"));
        } else {
            const std::string script =
                write("play.txt", "set target_obj_set_info Mice\nscene GamePlay_ios\nseconds 2\n");
            EXPECT_EQ(pounce({"sim", "--prefs", settings, script}).status, 0);
        }
        const Result report = pounce({"report", "--prefs", settings});
        EXPECT_EQ(report.status, 0) << c.how << "\n" << report.err;
        EXPECT_NE(report.out.find(" sessions=1 "), std::string::npos) << c.how << "\n" << report.out;
    }
}
