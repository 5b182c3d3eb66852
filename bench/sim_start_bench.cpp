// Start of `pounce sim` as a person runs it: a new process that registers the game's content,
// loads the play scene and runs one frame. Goal: at most 300 ms of wall time.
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

void BM_SimCommandToFirstPlayFrame(benchmark::State& state) {
    const std::string script =
        (std::filesystem::temp_directory_path() / ("pounce-start-" + std::to_string(getpid()) + ".txt")).string();
    std::ofstream(script) << "scene GamePlay_ios\nframes 1\n";
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {POUNCE_BIN, "sim", script.c_str(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, POUNCE_BIN, &quiet, nullptr, const_cast<char**>(argv), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || status != 0) {
            state.SkipWithError("pounce sim did not run cleanly");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::remove(script.c_str());
}
BENCHMARK(BM_SimCommandToFirstPlayFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
