/*
 * Both classes share the caller's Trace by reference, so their lines land in one stream in call
 * order, and that Trace must outlive them. Platform and language are fixed at construction, which
 * makes their answers the same for a whole run.
 */
#pragma once
// The simulator's log and device: everything they are asked goes to the trace.
#include <string>

#include "engine/backend/sim/trace.h"
#include "engine/device/device.h"
#include "engine/device/log.h"

namespace eng {

class TraceLog : public Log {
public:
    explicit TraceLog(Trace& trace) : trace_(trace) {}
    void write(LogLevel level, std::string_view text) override;
    // Counts error-level messages only; warnings leave it alone.
    int errors() const { return errors_; }

private:
    Trace& trace_;
    int errors_ = 0;
};

class SimDevice : public Device {
public:
    SimDevice(Trace& trace, PlatformKind platform, std::string language)
        : trace_(trace), platform_(platform), language_(std::move(language)) {}
    PlatformKind platform() const override { return platform_; }
    std::string system_language() const override { return language_; }
    void set_orientation(Orientation o) override;
    void set_sleep_timeout(int seconds_or_never) override;
    void set_target_frame_rate(int fps) override;
    void vibrate() override { trace_.line("vibrate"); }
    void quit() override;
    bool quit_requested() const { return quit_; }

private:
    Trace& trace_;
    PlatformKind platform_;
    std::string language_;
    // Set by quit and never cleared.
    bool quit_ = false;
};

}  // namespace eng
