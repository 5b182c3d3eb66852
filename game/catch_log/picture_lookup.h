#pragma once
// The report pictures by texture name, as the info panel shows them: for the frame renderer's
// texture lookup, ahead of the game's own pictures.
#include <string>

#include "engine/render/image.h"
#include "game/catch_log/report.h"

inline constexpr const char* kCatchLogHeatMapTexture = "report_heatmap";
inline constexpr const char* kCatchLogBarsTexture = "report_bars";

// Draws the report's pictures; they are the current ones until the next call.
void show_catch_log_pictures(const CatchLog_report& report);
// The current picture of either name; null for any other name, and before the first report.
const eng::Image* catch_log_picture(const std::string& name);
