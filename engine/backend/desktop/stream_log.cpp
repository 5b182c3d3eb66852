#include "engine/backend/desktop/stream_log.h"

namespace eng {

StreamLog::StreamLog(std::ostream& out) : out_(out) {}

void StreamLog::write(LogLevel level, std::string_view text) {
    const char* mark = level == LogLevel::error ? "error: " : level == LogLevel::warn ? "warning: " : "";
    // Flushed per line: the lines of a crash must not stay in a buffer.
    out_ << mark << text << std::endl;
}

}  // namespace eng
