#pragma once
// The report's two pictures, drawn with the engine's renderer: where the paws landed in the last
// session over a faint outline of the screen, and catches per minute per set as bars, a row each,
// with room beside them for the sets' names.
#include <cstddef>

#include "engine/render/draw2d.h"
#include "engine/render/image.h"
#include "game/catch_log/report.h"

// One square cell of cell_px pixels per heat cell; the picture's top row is the screen's top.
eng::Image draw_catch_heat_map(const CatchLog_heat& heat, int cell_px = 20);

inline constexpr int kCatchBarsWidth = 720;
inline constexpr int kCatchBarsHeight = 1120;

// A bar per set of the report, in its order from the top, growing rightwards from the left edge;
// the favourite stands out, scare sets are bluish. Only the bars are drawn: the rest stays clear.
eng::Image draw_catch_bars(const CatchLog_report& report, int width = kCatchBarsWidth, int height = kCatchBarsHeight);
// The row of the index-th of `count` bars in a picture of that size (for the name beside it): rows
// share the height, none taller than a sixth of it, from the top.
eng::Rect catch_bar_slot(std::size_t index, std::size_t count, int width, int height);
