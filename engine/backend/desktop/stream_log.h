#pragma once
// The desktop log: one line per message (on standard error), marked with its level. A C stream:
// the C++ streams would come into the web page's download with it.
#include <cstdio>

#include "engine/device/log.h"

namespace eng {

class StreamLog : public Log {
public:
    explicit StreamLog(std::FILE* out);
    void write(LogLevel level, std::string_view text) override;

private:
    std::FILE* out_;
};

}  // namespace eng
