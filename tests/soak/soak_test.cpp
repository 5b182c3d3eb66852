// Hours of play on the shipped game in the simulator (label soak, outside the default run).
// The script is cut after each of its frame steps so that the counts can be read between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "engine/core/scheduler.h"
#include "engine/core/shaker.h"
#include "engine/core/tweener.h"
#include "game/core/Statics.h"
#include "tests/soak/soak_meter.h"
#include "tests/soak/soak_script.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double kHour = 3600.0;
constexpr std::size_t kMaxGrowthBytes = 2 * 1024 * 1024;

// Counts may wander with the cat's touches; a leak keeps climbing past what the warm-up saw.
bool within_warmup(std::size_t late, std::size_t warmup) {
    return late <= warmup + std::max<std::size_t>(8, warmup / 4);
}

void expect_bounded(const std::string& scene, const char* what, const soak::Counts& late, const soak::Counts& warm) {
    EXPECT_TRUE(within_warmup(late.nodes, warm.nodes))
        << scene << " " << what << " nodes " << late.nodes << " vs " << warm.nodes;
    EXPECT_TRUE(within_warmup(late.components, warm.components))
        << scene << " " << what << " components " << late.components << " vs " << warm.components;
    EXPECT_TRUE(within_warmup(late.routines, warm.routines))
        << scene << " " << what << " routines " << late.routines << " vs " << warm.routines;
    EXPECT_TRUE(within_warmup(late.tweens, warm.tweens))
        << scene << " " << what << " tweens " << late.tweens << " vs " << warm.tweens;
    EXPECT_TRUE(within_warmup(late.shakes, warm.shakes))
        << scene << " " << what << " shakes " << late.shakes << " vs " << warm.shakes;
}

struct Setup {
    eng::PlatformKind platform = eng::PlatformKind::android;
    bool settings_file = false;  // the desktop's SQLite store, else the simulator's memory store
};

// Plays `seconds` of game time. With a warm-up, counts and memory after it are held to what it saw.
void soak_for(double seconds, double warmup_seconds, Setup setup = {}) {
    const soak::Plan plan = soak::plan_for(seconds, 20240611);
    const std::string script = soak::make_script(plan);
    const auto warmup_frames = static_cast<std::uint64_t>(warmup_seconds * plan.fps);

    Statics::reset();
    soak::TraceTally tally;
    std::ostream trace(&tally);
    soak::SceneMeter meter;
    pounce::SimOptions options;
    options.seed = plan.seed;
    options.fps = plan.fps;
    options.platform = setup.platform;
    std::optional<test::TempDir> dir;
    if (setup.settings_file) options.prefs_file = dir.emplace("pounce-soak").file("settings.db");
    std::uint64_t frames = 0;
    std::size_t field_list_peak = 0;  // Statics::arraylist_objs_in_field: grows in a chase play by design
    std::size_t rss_start = 0, rss_warm = 0, rss_end = 0;
    double wall = 0;
    {
        pounce::SimRunner runner(options, trace, pounce::product_game());
        eng::World& world = runner.world();
        rss_start = soak::resident_bytes();
        const auto t0 = std::chrono::steady_clock::now();
        std::string piece;
        std::size_t begin = 0;
        for (std::size_t end; (end = script.find('\n', begin)) != std::string::npos; begin = end + 1) {
            const std::string_view line(script.data() + begin, end - begin);
            piece += line;
            piece += '\n';
            if (!line.starts_with("frames ")) continue;
            ASSERT_EQ(runner.run(piece), 0) << piece;
            piece.clear();
            frames += std::stoull(std::string(line.substr(7)));
            const bool warm = frames <= warmup_frames;
            meter.sample(world.scene_name(), tally.scene_loads(),
                         {world.live_node_count(), world.scheduler().count(), world.tweens().count(),
                          world.shakes().count(), world.live_component_count()},
                         warm);
            if (warmup_frames > 0 && !warm && rss_warm == 0) rss_warm = soak::resident_bytes();
            field_list_peak = std::max(field_list_peak, Statics::arraylist_objs_in_field.size());
            ASSERT_EQ(tally.quits(), 0) << "the game quit at frame " << frames;
        }
        ASSERT_EQ(runner.run(piece), 0);
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        rss_end = soak::resident_bytes();
    }
    meter.finish();
    Statics::reset();
    std::uintmax_t settings_bytes = 0;
    if (dir)
        for (const auto& e : std::filesystem::directory_iterator(dir->path())) settings_bytes += e.file_size();

    std::ostringstream report;
    report << "soak: " << frames << " frames (" << static_cast<double>(frames) / plan.fps / kHour
           << " h of game time) in " << wall << " s: " << static_cast<double>(frames) / wall
           << " simulated frames per second\n"
           << meter.table() << "resident memory: start " << rss_start / 1024 << " KiB";
    if (rss_warm) report << ", after the warm-up " << rss_warm / 1024 << " KiB";
    report << ", end " << rss_end / 1024 << " KiB\n";
    if (setup.settings_file) report << "settings file at the end: " << settings_bytes << " bytes\n";
    report << "longest list of objects in the field in one chase play: " << field_list_peak << "\n";
    report << "errors " << tally.errors() << ", warnings:";
    for (const auto& [text, n] : tally.warnings()) report << "\n  " << n << " x " << text;
    std::cout << report.str() << std::endl;

    EXPECT_EQ(tally.errors(), 0);
    for (const std::string& e : tally.first_errors()) ADD_FAILURE() << e;
    // Every press must find its button: the script and the game agree on where the owner is.
    for (const auto& [text, n] : tally.warnings()) EXPECT_EQ(text.rfind("press:", 0), std::string::npos) << text;
    for (const char* scene : {"main_ios", "GamePlay_ios", "HatePlay", "BirdPlay"})
        EXPECT_GT(meter.scenes().count(scene), 0u) << scene << " never visited";
    if (warmup_seconds <= 0) return;
    for (const auto& [name, s] : meter.scenes()) {
        if (!s.seen_in_warmup) continue;
        expect_bounded(name, "peak", s.peak, s.peak_warmup);
        // A visit may end mid-play (mixed mode loads the play again every minute): held to the peak.
        expect_bounded(name, "end of visit", s.final_max, s.peak_warmup);
    }
    ASSERT_GT(rss_warm, 0u);
    EXPECT_LT(rss_end, rss_warm + kMaxGrowthBytes)
        << "grew by " << (rss_end - rss_warm) / 1024 << " KiB after the warm-up";
}

TEST(Soak, EightHours) { soak_for(8 * kHour, kHour, {eng::PlatformKind::android, true}); }

// Short enough for the sanitizer build in CI; every scene still comes round once. On a desktop
// the chase play answers the mouse rather than touches, and the settings live in a file.
TEST(Soak, TenMinutes) { soak_for(600.0, 0.0); }
TEST(Soak, TenMinutesOnADesktop) { soak_for(600.0, 0.0, {eng::PlatformKind::linux_desktop, true}); }

}  // namespace
