#include "game/catch_log/picture_lookup.h"

#include <optional>

#include "game/catch_log/report_pictures.h"

namespace {

struct Pictures {
    std::optional<eng::Image> heat_map;
    std::optional<eng::Image> bars;
};

// One per process, like the panel it serves.
Pictures& current() {
    static Pictures pictures;
    return pictures;
}

}  // namespace

void show_catch_log_pictures(const CatchLog_report& report) {
    current().heat_map = draw_catch_heat_map(report.last_heat);
    current().bars = draw_catch_bars(report);
}

const eng::Image* catch_log_picture(const std::string& name) {
    const std::optional<eng::Image>* p = name == kCatchLogHeatMapTexture ? &current().heat_map
                                         : name == kCatchLogBarsTexture  ? &current().bars
                                                                         : nullptr;
    return p && *p ? &**p : nullptr;
}
