#pragma once
// A world on an in-memory platform with a log that tests can read, stepped at a fixed rate.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_prefs.h"

namespace test {

class RecordingLog : public eng::Log {
public:
    struct Line {
        eng::LogLevel level;
        std::string text;
    };
    void write(eng::LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
    bool has(eng::LogLevel level, std::string_view part) const {
        for (const auto& l : lines)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<Line> lines;
};

class NullDevice : public eng::Device {
public:
    eng::PlatformKind platform() const override { return kind; }
    std::string system_language() const override { return language; }
    void set_orientation(eng::Orientation) override {}
    void set_sleep_timeout(int) override {}
    void set_target_frame_rate(int) override {}
    void vibrate() override { ++vibrations; }
    void quit() override {}
    bool can_share_files() const override { return shares; }
    void share_file(const std::string& name, const std::string& type, const std::vector<std::uint8_t>& bytes) override {
        shared.push_back({name, type, bytes});
    }
    eng::PlatformKind kind = eng::PlatformKind::android;
    std::string language = "English";
    int vibrations = 0;
    // A device that hands files on, as a phone's browser does, and what it was handed.
    bool shares = false;
    struct File {
        std::string name, type;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<File> shared;
};

struct TestWorld {
    // Pass the settings store of an earlier run to play a restart.
    explicit TestWorld(std::unique_ptr<eng::Prefs> store = std::make_unique<eng::MemoryPrefs>()) {
        auto l = std::make_unique<RecordingLog>();
        log = l.get();
        platform.log = std::move(l);
        auto d = std::make_unique<NullDevice>();
        device = d.get();
        platform.device = std::move(d);
        platform.prefs = std::move(store);
        world = std::make_unique<eng::World>(platform);
    }
    // One frame of `dt` seconds of real time.
    void step(float dt = 1.0f / 60.0f) {
        platform.clock.frame = frames++;
        platform.clock.advance(dt);
        world->frame();
    }
    void steps(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) step(dt);
    }
    // Registers an empty scene under `name` and makes it the active one.
    void enter_scene(const std::string& name) {
        world->register_scene(name, [](eng::World&) {});
        world->load_scene(name);
        step();
    }
    eng::Prefs& prefs() { return *platform.prefs; }

    eng::Platform platform;
    RecordingLog* log = nullptr;
    NullDevice* device = nullptr;
    std::unique_ptr<eng::World> world;
    std::uint64_t frames = 0;
};

}  // namespace test
