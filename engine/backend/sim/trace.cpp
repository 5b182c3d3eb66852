/*
 * Joins the frame number, kind and any text with single spaces, then hands the writer one finished
 * line.
 */
#include "engine/backend/sim/trace.h"

#include <string>

namespace eng {

void Trace::line(std::string_view kind, std::string_view text) {
    std::string line = std::to_string(frame_);
    line += ' ';
    line += kind;
    if (!text.empty()) {
        line += ' ';
        line += text;
    }
    line += '\n';
    write_(line);
}

}  // namespace eng
