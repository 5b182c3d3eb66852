#pragma once
// The debug log: log, warning and error lines, as the game writes them.
#include <string_view>

namespace eng {

enum class LogLevel { log, warn, error };

class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;

    void log(std::string_view text) { write(LogLevel::log, text); }
    void warn(std::string_view text) { write(LogLevel::warn, text); }
    void error(std::string_view text) { write(LogLevel::error, text); }
};

}  // namespace eng
