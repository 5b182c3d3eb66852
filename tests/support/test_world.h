#pragma once
// A world on an in-memory platform: settings kept in memory, log lines recorded, frames
// stepped at a fixed time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/device/log.h"
#include "engine/device/platform.h"
#include "engine/prefs/memory_prefs.h"

namespace test {

inline constexpr float kFrame = 1.0f / 60.0f;

class RecordingLog : public eng::Log {
public:
    struct Line {
        eng::LogLevel level;
        std::string text;
    };
    void write(eng::LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
    std::vector<Line> lines;
};

inline eng::Platform make_test_platform(std::unique_ptr<eng::Prefs> prefs) {
    eng::Platform p;
    p.log = std::make_unique<RecordingLog>();
    p.prefs = std::move(prefs);
    return p;
}

struct TestWorld {
    // Pass the settings store of an earlier run to play a restart.
    explicit TestWorld(std::unique_ptr<eng::Prefs> store = std::make_unique<eng::MemoryPrefs>())
        : platform(make_test_platform(std::move(store))), world(platform) {}

    RecordingLog& log() { return static_cast<RecordingLog&>(*platform.log); }
    eng::Prefs& prefs() { return *platform.prefs; }

    void run_frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            ++platform.clock.frame;
            platform.clock.advance(dt);
            world.frame();
        }
    }
    // Registers an empty scene under `name` and makes it the active one.
    void enter_scene(const std::string& name) {
        world.register_scene(name, [](eng::World&) {});
        world.load_scene(name);
        run_frames(1);
    }

    eng::Platform platform;
    eng::World world;
};

}  // namespace test
