#pragma once
// The report pictures by texture name, as the info panel shows them, kept by the world: for the
// frame renderer's texture lookup, ahead of the game's own pictures.
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "game/catch_log/report.h"

namespace eng {
class World;
}

inline constexpr const char* kCatchLogHeatMapTexture = "report_heatmap";
inline constexpr const char* kCatchLogBarsTexture = "report_bars";

class CatchLogPictures {
public:
    // Draws the report's pictures; they are the current ones until the next call. `world` is the
    // one whose frames show them: it learns that its picture changed.
    void show(eng::World& world, const CatchLog_report& report);
    // The current picture of either name; null for any other name, and before the first report.
    const eng::Image* find(const std::string& name) const;

private:
    std::optional<eng::Image> heat_map_;
    std::optional<eng::Image> bars_;
};

// The world's report pictures.
CatchLogPictures& catch_log_pictures(eng::World& world);
