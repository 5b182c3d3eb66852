// The pictures the game paints in code (icons, effects, panels, title art, backdrop; not the
// grounds), all of them painted anew an iteration, as the first frames ask for them; beside it a
// memset of as many bytes, the yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "content/pictures/grounds.h"
#include "content/pictures/pictures.h"

namespace {

std::vector<std::string> painted_names() {
    const std::vector<std::string> grounds = content::ground_names();
    std::vector<std::string> names;
    for (const std::string& name : content::picture_names())
        if (std::find(grounds.begin(), grounds.end(), name) == grounds.end()) names.push_back(name);
    return names;
}

std::size_t painted_bytes(const std::vector<std::string>& names) {
    std::size_t bytes = 0;
    for (const std::string& name : names) {
        const eng::Image image = content::paint_picture(name);
        bytes += static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
    }
    return bytes;
}

void BM_PaintEveryPicture(benchmark::State& state) {
    const std::vector<std::string> names = painted_names();
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(content::paint_picture(name));
    state.counters["pictures"] = static_cast<double>(names.size());
}
BENCHMARK(BM_PaintEveryPicture)->Unit(benchmark::kMillisecond);

void BM_MemsetOfThePicturesBytes(benchmark::State& state) {
    std::vector<unsigned char> bytes(painted_bytes(painted_names()));
    for (auto _ : state) {
        std::memset(bytes.data(), 0x5a, bytes.size());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_MemsetOfThePicturesBytes)->Unit(benchmark::kMillisecond);

}  // namespace
