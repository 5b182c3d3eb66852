#pragma once
// The simulator's trace: one line per thing the platform is asked to do, "FRAME KIND TEXT".
#include <cstdint>
#include <ostream>
#include <string_view>

namespace eng {

class Trace {
public:
    explicit Trace(std::ostream& out) : out_(out) {}
    void set_frame(std::uint64_t frame) { frame_ = frame; }
    std::uint64_t frame() const { return frame_; }
    void line(std::string_view kind, std::string_view text = {});

private:
    std::ostream& out_;
    std::uint64_t frame_ = 0;
};

}  // namespace eng
