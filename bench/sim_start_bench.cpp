// Start of `pounce sim` as a person runs it: a new process that registers the game's content,
// loads the play scene and runs one frame, or loads the menu and draws its first frame.
// Beside them a plain C++ program's start, the yardstick.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

// Runs the command until it ends, its output thrown away, once an iteration.
void run_each_iteration(benchmark::State& state, const char* const* argv) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, const_cast<char**>(argv), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || status != 0) {
            state.SkipWithError("the command did not run cleanly");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}

void BM_SimCommandToFirstPlayFrame(benchmark::State& state) {
    const std::string script =
        (std::filesystem::temp_directory_path() / ("pounce-start-" + std::to_string(getpid()) + ".txt")).string();
    std::ofstream(script) << "scene GamePlay_ios\nframes 1\n";
    const char* argv[] = {POUNCE_BIN, "sim", script.c_str(), nullptr};
    run_each_iteration(state, argv);
    std::remove(script.c_str());
}
BENCHMARK(BM_SimCommandToFirstPlayFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The menu's first frame as a picture: every icon, panel and the title art it shows are painted.
void BM_SimCommandToFirstMenuPicture(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(getpid());
    const std::string script = (dir / ("pounce-menu-" + tag + ".txt")).string();
    const std::string picture = (dir / ("pounce-menu-" + tag + ".png")).string();
    std::ofstream(script) << "scene main_ios\nframes 1\nscreenshot " << picture << "\n";
    const char* argv[] = {POUNCE_BIN, "sim", script.c_str(), nullptr};
    run_each_iteration(state, argv);
    std::remove(script.c_str());
    std::remove(picture.c_str());
}
BENCHMARK(BM_SimCommandToFirstMenuPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: a plain C++ program's start and end.
void BM_PlainProcessStart(benchmark::State& state) {
    const char* argv[] = {PLAIN_BIN, nullptr};
    run_each_iteration(state, argv);
}
BENCHMARK(BM_PlainProcessStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
