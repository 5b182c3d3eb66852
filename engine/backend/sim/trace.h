#pragma once
// The simulator's trace: one line per thing the platform is asked to do, "FRAME KIND TEXT".
#include <cstdint>
#include <functional>
#include <ostream>
#include <string_view>
#include <utility>

namespace eng {

class Trace {
public:
    // Each line goes to `write` whole, with its line break.
    using Write = std::function<void(std::string_view)>;
    explicit Trace(Write write) : write_(std::move(write)) {}
    explicit Trace(std::ostream& out) : write_([&out](std::string_view line) { out << line; }) {}
    void set_frame(std::uint64_t frame) { frame_ = frame; }
    std::uint64_t frame() const { return frame_; }
    void line(std::string_view kind, std::string_view text = {});

private:
    Write write_;
    std::uint64_t frame_ = 0;
};

}  // namespace eng
