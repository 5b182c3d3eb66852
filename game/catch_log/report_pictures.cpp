/*
 * Draws the report's two pictures, a heat map of touches and a bar per set, each into its own
 * framebuffer. Both scale to their own maximum: the busiest cell gets the strongest colour and the
 * best rate the full bar width. catch_bar_slot alone decides where a bar's row lies, so whoever
 * puts names beside the bars must ask it with the same count and size.
 */
#include "game/catch_log/report_pictures.h"

#include <algorithm>

#include "engine/render/framebuffer.h"

namespace {

constexpr eng::Rgba8 kBackground{24, 18, 40, 210};
constexpr eng::Color kOutline{1.0f, 1.0f, 1.0f, 0.3f};
constexpr eng::Color kChase{0.45f, 0.85f, 0.55f, 1.0f};
constexpr eng::Color kScare{0.6f, 0.65f, 1.0f, 1.0f};
constexpr eng::Color kFavourite{1.0f, 0.82f, 0.3f, 1.0f};
constexpr float kMargin = 8.0f;

// The side strips start below the top strip and end above the bottom one, so no corner is painted
// twice with the translucent colour.
void frame(eng::Framebuffer& fb, float inset, float thickness) {
    const float w = static_cast<float>(fb.width()) - 2 * inset, h = static_cast<float>(fb.height()) - 2 * inset;
    eng::fill_rect(fb, {inset, inset, w, thickness}, kOutline);
    eng::fill_rect(fb, {inset, inset + h - thickness, w, thickness}, kOutline);
    eng::fill_rect(fb, {inset, inset + thickness, thickness, h - 2 * thickness}, kOutline);
    eng::fill_rect(fb, {inset + w - thickness, inset + thickness, thickness, h - 2 * thickness}, kOutline);
}

}  // namespace

eng::Image draw_catch_heat_map(const CatchLog_heat& heat, int cell_px) {
    constexpr int cols = CatchLog_heat::kColumns, rows = CatchLog_heat::kRows;
    eng::Framebuffer fb(cols * cell_px, rows * cell_px);
    fb.clear(kBackground);
    // Zero only when every cell is zero, and then each cell is skipped before the division.
    const std::int64_t most = *std::max_element(heat.cells.begin(), heat.cells.end());
    const float c = static_cast<float>(cell_px);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (heat.at(col, row) == 0) continue;
            // From a pale warm glow for a single touch to a strong red where the paws came most.
            const float f = static_cast<float>(heat.at(col, row)) / static_cast<float>(most);
            // One touch where the busiest cell has four gives f = 0.25: green 0.70, blue 0.30,
            // alpha about 0.51.
            const eng::Color warm{1.0f, 0.85f - 0.6f * f, 0.35f - 0.2f * f, 0.35f + 0.65f * f};
            // Row 0 is the bottom of the screen but image rows run downwards, hence the flip: at
            // 24 pixels a cell, row 0 starts at 19 * 24 + 1 = 457. The pixel taken off each side
            // leaves a gap of two between neighbours.
            eng::fill_rect(fb, {col * c + 1, (rows - 1 - row) * c + 1, c - 2, c - 2}, warm);
        }
    }
    // The screen's edge, faint enough to sit behind the cells.
    frame(fb, 2.0f, 2.0f);
    return fb.color();
}

eng::Rect catch_bar_slot(std::size_t index, std::size_t count, int width, int height) {
    const float room = static_cast<float>(height) - 2 * kMargin;
    // A row is never taller than a sixth of the room, so a few sets do not get huge bars. At
    // height 352 the room is 336: two sets get 56 each, twelve get 28.
    const float row = std::min(room / static_cast<float>(std::max<std::size_t>(count, 1)), room / 6.0f);
    return {kMargin, kMargin + row * static_cast<float>(index), static_cast<float>(width) - 2 * kMargin, row};
}

eng::Image draw_catch_bars(const CatchLog_report& report, int width, int height) {
    eng::Framebuffer fb(width, height);
    fb.clear(eng::Rgba8{0, 0, 0, 0});
    double most = 0.0;
    for (const CatchLog_totals& t : report.sets)
        most = std::max(most, catch_log_per_minute(catch_log_catches(t), t.real_ms));
    const std::size_t n = report.sets.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CatchLog_totals& t = report.sets[i];
        const eng::Rect slot = catch_bar_slot(i, n, width, height);
        const double rate = catch_log_per_minute(catch_log_catches(t), t.real_ms);
        // No time played, no bar: only the base line's tick shows the row.
        const float w = rate > 0.0 ? std::max(4.0f, static_cast<float>(rate / most) * slot.width) : 0.0f;
        // The kind is checked as well, because a scare set may bear the same name as the favourite
        // chase set.
        const bool favourite = t.kind == CatchLog_kind::chase && report.favourite == t.set;
        const eng::Color colour = favourite ? kFavourite : t.kind == CatchLog_kind::chase ? kChase : kScare;
        const float h = slot.height * 0.6f;
        if (w > 0.0f) eng::fill_rect(fb, {slot.x, slot.y + (slot.height - h) / 2, w, h}, colour);
    }
    // The bottom edge of the last row: with two rows of 56, the second starts at 64 and ends at
    // 120, so the base line runs from 8 to 120.
    const float rows =
        n == 0 ? 0.0f : catch_bar_slot(n - 1, n, width, height).y + catch_bar_slot(0, n, width, height).height;
    eng::fill_rect(fb, {kMargin - 4.0f, kMargin, 4.0f, rows - kMargin}, kOutline);
    return fb.color();
}
