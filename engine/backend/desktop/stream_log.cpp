#include "engine/backend/desktop/stream_log.h"

namespace eng {

StreamLog::StreamLog(std::FILE* out) : out_(out) {}

void StreamLog::write(LogLevel level, std::string_view text) {
    const char* mark = level == LogLevel::error ? "error: " : level == LogLevel::warn ? "warning: " : "";
    // Flushed per line: the lines of a crash must not stay in a buffer.
    std::fprintf(out_, "%s%.*s\n", mark, static_cast<int>(text.size()), text.data());
    std::fflush(out_);
}

}  // namespace eng
