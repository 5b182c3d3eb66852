/*
 * Draws the two report pictures once per report in show, keeps them, and hands them out by texture
 * name in find.
 */
#include "game/catch_log/picture_lookup.h"

#include "engine/core/world.h"
#include "game/catch_log/report_pictures.h"

void CatchLogPictures::show(eng::World& world, const CatchLog_report& report) {
    heat_map_ = draw_catch_heat_map(report.last_heat);
    bars_ = draw_catch_bars(report);
    world.mark_visible_change();
}

const eng::Image* CatchLogPictures::find(const std::string& name) const {
    const std::optional<eng::Image>* p = name == kCatchLogHeatMapTexture ? &heat_map_
                                         : name == kCatchLogBarsTexture  ? &bars_
                                                                         : nullptr;
    // The pointer leads into the stored picture, so fetch it again after each show instead of
    // keeping it.
    return p && *p ? &**p : nullptr;
}

CatchLogPictures& catch_log_pictures(eng::World& world) { return world.service<CatchLogPictures>(); }
