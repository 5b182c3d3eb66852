/*
 * Writes each log message and device request as a trace line under its own kind. Nothing is
 * carried out: sleep, orientation and frame rate leave only their line, while errors are also
 * counted and a quit is also remembered.
 */
#include "engine/backend/sim/sim_services.h"

namespace eng {

void TraceLog::write(LogLevel level, std::string_view text) {
    switch (level) {
        case LogLevel::log: trace_.line("log", text); break;
        case LogLevel::warn: trace_.line("warn", text); break;
        case LogLevel::error:
            ++errors_;
            trace_.line("error", text);
            break;
    }
}

void SimDevice::set_orientation(Orientation o) {
    trace_.line("orientation", o == Orientation::portrait ? "portrait" : "landscape");
}

void SimDevice::set_sleep_timeout(int seconds_or_never) {
    trace_.line("sleep", seconds_or_never == kSleepNever ? "never" : std::to_string(seconds_or_never));
}

void SimDevice::set_target_frame_rate(int fps) { trace_.line("fps", std::to_string(fps)); }

void SimDevice::quit() {
    // Only a flag: the run goes on until whoever drives it asks quit_requested.
    quit_ = true;
    trace_.line("quit");
}

}  // namespace eng
