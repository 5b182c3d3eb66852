// What the catch log costs: the observer's frame (per new touch, with five creatures to watch), and
// the end-of-session write of a full history to a settings file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "content/content.h"
#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/backend/sim/trace_mixer.h"
#include "engine/core/world.h"
#include "game/catch_log/CatchLog_recorder.h"
#include "game/catch_log/history_store.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace {

// Times recorder->update() without stepping the world, so the creatures stand still and their own
// cost stays out. The assignment of the touches is inside the timed loop and counts too.
void BM_CatchLogFrame(benchmark::State& state) {
    const int touches = static_cast<int>(state.range(0));
    Statics::reset();
    Statics::max_obj = 5;
    std::ostringstream sink;
    eng::Trace trace{sink};
    test::TestWorld tw;
    tw.platform.mixer = std::make_unique<eng::TraceMixer>(trace);
    content::register_all(*tw.world);
    Statics::target_obj_set_info = tw.platform.resources.template_at("ObjectSets/Ladybugs")->get<Obj_set_manager>();
    tw.world->load_scene("GamePlay_ios");
    // These 360 steps give the creatures time to appear; the "creatures" counter shows how many
    // there really are.
    tw.steps(6 * 60);
    auto* recorder = tw.world->find("CatchLog")->get<CatchLog_recorder>();
    // Two hands of fingers in turn: every touch of every frame is a new one, the costly case.
    std::vector<eng::Touch> hands[2];
    // The remainders spread the touches over a 1080 by 1920 screen: touch 1 is at (97, 193) and
    // touch 9 at (873, 1737). With 10 touches the hands use ids 0 to 9 and 10 to 19, so no id
    // carries over from one frame to the next.
    for (int i = 0; i < touches; ++i) {
        const eng::Vec2 at{static_cast<float>(i * 97 % 1080), static_cast<float>(i * 193 % 1920)};
        hands[0].push_back({i, at});
        hands[1].push_back({touches + i, at});
    }
    int frame = 0;
    for (auto _ : state) {
        tw.platform.input.touches = hands[frame++ & 1];
        recorder->update();
    }
    state.counters["creatures"] = static_cast<double>(tw.world->find_all_with_tag("object").size());
    // The inverted rate is the time per touch: 1000 frames of 10 touches in 1 ms give 100 ns.
    // Without touches there is nothing to divide by.
    if (touches > 0)
        state.counters["touch"] = benchmark::Counter(static_cast<double>(state.iterations()) * touches,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    tw.world.reset();
    Statics::reset();
}
BENCHMARK(BM_CatchLogFrame)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kNanosecond);

// Drops every line, so that log output does not enter the timing.
class NoLog : public eng::Log {
    void write(eng::LogLevel, std::string_view) override {}
};

void BM_CatchLogEndOfSessionWrite(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "pounce-bench-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so from here on folder holds the
    // real path.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    NoLog log;
    {
        eng::SqlitePrefs prefs(folder + "/settings.db", log);
        CatchLog_heat heat;
        for (int i = 0; i < 200; ++i)
            heat.add(static_cast<float>(i * 37 % 1080), static_cast<float>(i * 71 % 1920), 1080, 1920);
        const CatchLog_session session{CatchLog_kind::chase, "GamePlay_ios", "Butterflies", 312345, 140, 37, 0};
        // Twenty sessions beyond kKeptSessions are recorded before timing starts, so the timed
        // writes meet a full history and not a growing one.
        for (std::size_t i = 0; i < CatchLog_history::kKeptSessions + 20; ++i)
            record_catch_log_session(prefs, log, session, heat);
        for (auto _ : state) record_catch_log_session(prefs, log, session, heat);
        state.counters["bytes"] = static_cast<double>(prefs.load_document(kCatchLogDocument)->size());
    }
    // The settings file was closed at the end of the block above, before its folder is removed.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CatchLogEndOfSessionWrite)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
