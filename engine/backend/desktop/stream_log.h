#pragma once
// The desktop log: one line per message (on standard error), marked with its level.
#include <ostream>

#include "engine/device/log.h"

namespace eng {

class StreamLog : public Log {
public:
    explicit StreamLog(std::ostream& out);
    void write(LogLevel level, std::string_view text) override;

private:
    std::ostream& out_;
};

}  // namespace eng
