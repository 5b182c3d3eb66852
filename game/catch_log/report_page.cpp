/*
 * Draws the catch log report as one tall picture whose height depends on its content. lay_out runs
 * twice over the same steps: first with a Page that has no framebuffer, only to learn how far `y`
 * travels, then with one drawing into a framebuffer of that height. `y` is the shared cursor: line
 * moves it on, while text and place leave it alone, so lay_out advances it itself after
 * side-by-side items.
 */
#include "game/catch_log/report_page.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw2d.h"
#include "engine/render/framebuffer.h"
#include "game/catch_log/report_pictures.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kText = 32;
constexpr int kRow = 56;
constexpr eng::Rgba8 kBackground{70, 50, 110, 255};
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kGold{1.0f, 0.93f, 0.78f, 1.0f};

struct Column {
    const char* code;
    float centre;
    int width;
};
// Centre and wrap width in pixels: the first column is centred on 210 and 360 wide, so it spans 30
// to 390.
constexpr Column kColumns[] = {{"LOG_TABLE_SET", 210, 360},
                               {"LOG_TABLE_PLAYS", 490, 170},
                               {"LOG_TABLE_MINUTES", 680, 170},
                               {"LOG_TABLE_CATCHES", 850, 170},
                               {"LOG_TABLE_PER_MINUTE", 990, 150}};

// Lays the page out top down; the same steps measure it first and then draw it.
class Page {
public:
    Page(eng::TextRenderer& font, eng::Framebuffer* fb) : font_(font), fb_(fb) {}

    float y = 40.0f;

    // Centred on `centre`, or ending at `right` when it is above 0; the text's height.
    float text(const std::string& words, float centre, int px, eng::Color tint, int wrap = 1000, float right = 0) {
        // An empty text takes no height, so a line with no words adds only its gap.
        if (words.empty()) return 0.0f;
        const std::shared_ptr<const eng::Image> image = font_.render(words, px, wrap);
        const float w = static_cast<float>(image->width()), h = static_cast<float>(image->height());
        // With `right` at 420, an image 300 wide starts at 120; without it, the same image centred
        // on 540 starts at 390.
        place(*image, right > 0 ? right - w : centre - w / 2, y, tint);
        return h;
    }
    void place(const eng::Image& picture, float x, float top, eng::Color tint = kWhite) {
        // With no framebuffer this is the measuring pass: sizes were already taken from the
        // rendered text, and nothing is drawn.
        if (!fb_ || picture.empty()) return;
        eng::draw_image(*fb_, picture,
                        eng::Rect{x, top, static_cast<float>(picture.width()), static_cast<float>(picture.height())},
                        tint, eng::Filter::nearest);
    }
    void line(const std::string& words, int px, eng::Color tint, float gap) {
        y += text(words, kWidth / 2.0f, px, tint) + gap;
    }

private:
    eng::TextRenderer& font_;
    eng::Framebuffer* fb_;
};

void lay_out(Page& p, const CatchLog_report& report, const CatchLog_translate& tr) {
    p.line(tr("LOG_TITLE"), 64, kGold, 30);
    if (!report.last && report.sets.empty()) {
        p.line(tr("LOG_EMPTY"), kText, kWhite, 40);
        return;
    }
    const CatchLog_texts texts = catch_log_texts(report, tr);
    p.line(texts.favourite, kText, kGold, 20);
    p.line(tr("REPORT_BARS"), kText, kWhite, 16);
    // Rows of kRow pixels, however many sets: the picture is as tall as six of them at least.
    const std::size_t n = report.sets.size();
    const int rows = static_cast<int>(std::max<std::size_t>(n, 6));
    // The extra 16 pixels are the margins of 8 above and below that catch_bar_slot takes off, so
    // each slot is exactly kRow tall. For two sets, rows is 6, the height 352 and the slot min(336
    // / 2, 336 / 6) = 56.
    const eng::Image bars = draw_catch_bars(report, 600, rows * kRow + 16);
    p.place(bars, 440, p.y);
    for (std::size_t i = 0; i < n; ++i) {
        const eng::Rect row = catch_bar_slot(i, n, bars.width(), bars.height());
        const float top = p.y;
        // Moves the cursor to the middle of the bar for this one name and puts it back afterwards.
        // For the first row that is 8 + 28 - 19.2 = 16.8 pixels below the picture's top.
        p.y = top + row.y + row.height / 2 - kText * 0.6f;
        p.text(catch_log_set_name(report.sets[i].kind, report.sets[i].set, tr), 0, kText, kWhite, 400, 420);
        p.y = top;
    }
    // Advances by the rows in use and not by the picture's height, so a short list leaves no hole
    // above the table.
    p.y += static_cast<float>(n) * kRow + 40;

    float heads = 0;
    // Headings may wrap to different heights; the tallest one decides where the rows start.
    for (const Column& c : kColumns) heads = std::max(heads, p.text(tr(c.code), c.centre, kText, kGold, c.width));
    p.y += heads + 8;
    for (const CatchLog_totals& t : report.sets) {
        const std::vector<std::string> figures = catch_log_figures(t);
        p.text(catch_log_set_name(t.kind, t.set, tr), kColumns[0].centre, kText, kWhite, kColumns[0].width);
        // Column 0 holds the name, so figure 0 goes to column 1. There may be at most four
        // figures, as kColumns has five entries.
        for (std::size_t c = 0; c < figures.size(); ++c)
            p.text(figures[c], kColumns[c + 1].centre, kText, kWhite, kColumns[c + 1].width);
        p.y += 48;
    }
    p.y += 30;

    p.line(texts.last, kText, kWhite, 16);
    // A map with no paw on it is only a dark box: a kind word says so instead.
    if (report.last_heat.empty()) {
        p.line(tr("LOG_NO_PAWS"), kText, kWhite, 40);
        return;
    }
    const eng::Image heat = draw_catch_heat_map(report.last_heat, 24);
    p.place(heat, (kWidth - heat.width()) / 2.0f, p.y);
    p.y += static_cast<float>(heat.height()) + 12;
    p.line(tr("REPORT_HEATMAP"), kText, kWhite, 40);
}

}  // namespace

eng::Image draw_catch_log_page(const CatchLog_report& report, const CatchLog_translate& translate,
                               eng::TextRenderer& font) {
    // Both passes need the same report, translation and font, or the measured height would not
    // match what is drawn.
    Page measure(font, nullptr);
    lay_out(measure, report, translate);
    eng::Framebuffer fb(kWidth, static_cast<int>(measure.y));
    fb.clear(kBackground);
    Page draw(font, &fb);
    lay_out(draw, report, translate);
    return fb.color();
}
