/*
 * Puts the current frame before each line; empty text adds no trailing space.
 */
#include "engine/backend/sim/trace.h"

namespace eng {

void Trace::line(std::string_view kind, std::string_view text) {
    out_ << frame_ << ' ' << kind;
    if (!text.empty()) out_ << ' ' << text;
    out_ << '\n';
}

}  // namespace eng
