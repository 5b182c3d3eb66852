/*
 * Sorts a frame's UI items and turns them into one list of triangles, then draws that list in
 * bands of rows. record rebuilds the triangles, their boxes and the text placements from nothing,
 * and drawing, cost estimates and texts() all read what it left, so it must finish before they are
 * used. Rendered text images are the one thing carried from frame to frame, in a cache that record
 * trims by frame number.
 */
#include "engine/render/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace eng {

namespace {

// A picture that is missing still shows where its button is.
constexpr float kPlaceholderRounding = 0.2f;

Color tint(Vec4 c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Corners run top left, top right, bottom right, bottom left when half_y points up the screen:
// centre (50, 50), half_x (10, 0) and half_y (0, -5) give (40, 45), (60, 45), (60, 55), (40, 55).
Quad quad_of(Vec2 centre, Vec2 half_x, Vec2 half_y) {
    return {centre - half_x + half_y, centre + half_x + half_y, centre + half_x - half_y, centre - half_x - half_y};
}

// The comparisons are exact: the slightest turn, or a mirrored axis, sends a text down the
// bilinear path. Framebuffer y grows downwards, so an upright y axis is negative.
bool axis_aligned(Vec2 x, Vec2 y) { return x.y == 0.0f && y.x == 0.0f && x.x > 0.0f && y.y < 0.0f; }

}  // namespace

// Keeps the upright box around the quad, so a turned quad marks more pixels than it covers, but
// not fewer.
void UiPass::mark(const Quad& q) {
    marks_.push_back({std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
                      std::max({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].y, q[1].y, q[2].y, q[3].y})});
}

void UiPass::draw(Framebuffer& fb, std::vector<UiItem>& items, TextRenderer* font, const TextureLookup& textures,
                  DirtyRows& drawn) {
    record(items, font, textures);
    draw_band(fb, 0, fb.height(), drawn);
}

void UiPass::draw_band(Framebuffer& fb, int row_begin, int row_end, DirtyRows& drawn) const {
    for (const Box& b : marks_) drawn.mark(b.x0, b.y0, b.x1, b.y1, row_begin, row_end);
    draw_triangles(fb, triangles_, row_begin, row_end);
}

void UiPass::add_costs(RowCosts& costs, int width) const {
    // About a nanosecond of one core each: a picture's pixel is sampled, tinted and blended.
    constexpr double kPixel = 5.0;
    const auto w = static_cast<float>(width);
    // Only the part within the frame's width counts: a box from x -20 to 30 adds 30 pixels, or
    // 150, to each full row. Overlapping boxes add up, as their pixels are drawn more than once.
    for (const Box& b : marks_) costs.add(b.y0, b.y1, kPixel * (std::clamp(b.x1, 0.0f, w) - std::clamp(b.x0, 0.0f, w)));
}

void UiPass::record(std::vector<UiItem>& items, TextRenderer* font, const TextureLookup& textures) {
    ++frame_;
    triangles_.clear();
    marks_.clear();
    drawn_texts_.clear();
    // std::sort does not keep the order of equals, so `order` has to settle equal depths. Later
    // items are recorded later and so land on top.
    std::sort(items.begin(), items.end(), [](const UiItem& a, const UiItem& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const UiItem& item : items) {
        switch (item.kind) {
            case UiItem::Kind::picture: record_picture(item, textures); break;
            case UiItem::Kind::label:
                // Without a font, text items are skipped while pictures are still recorded.
                if (font) {
                    const auto& l = static_cast<const Label&>(*item.element);
                    record_text(item, *font, l.text(), static_cast<float>(l.font_size()), static_cast<float>(l.width()),
                                {l.color().r, l.color().g, l.color().b, l.color().a * item.alpha});
                }
                break;
            case UiItem::Kind::text:
                if (font) {
                    const auto& t = static_cast<const Text&>(*item.element);
                    record_text(item, *font, t.text(), static_cast<float>(t.size()), 0.0f,
                                {t.color().r, t.color().g, t.color().b, t.color().a * item.alpha});
                }
                break;
        }
    }
    // Text not shown this frame or the last is let go.
    std::erase_if(texts_, [&](const CachedText& t) { return t.used + 1 < frame_; });
}

void UiPass::record_picture(const UiItem& item, const TextureLookup& textures) {
    const auto& pic = static_cast<const UITexture&>(*item.element);
    const Color colour = tint(pic.color(), item.alpha);
    // Written as a negation so that a NaN alpha is turned away along with zero and negative ones.
    if (!(colour.a > 0.0f)) return;
    const Vec2 hx = item.axis_x * (0.5f * static_cast<float>(pic.width()));
    const Vec2 hy = item.axis_y * (0.5f * static_cast<float>(pic.height()));
    const Quad corners = quad_of(item.centre, hx, hy);
    // Marked before the lookup, since the placeholder fills the same corners as the image would.
    mark(corners);
    const Image* image = textures && !pic.texture().empty() ? textures(pic.texture()) : nullptr;
    if (image && !image->empty()) {
        add_image(triangles_, *image, corners, colour, Filter::bilinear);
        return;
    }
    // The radius follows the shorter side, so a 100 by 40 pixel placeholder gets corners of 8
    // pixels.
    const float side = std::min(2.0f * glm::length(hx), 2.0f * glm::length(hy));
    add_rounded_quad(triangles_, corners, kPlaceholderRounding * side, colour);
}

void UiPass::record_text(const UiItem& item, TextRenderer& font, const std::string& text, float size, float wrap,
                         Vec4 color) {
    if (text.empty() || !(color.a > 0.0f)) return;
    const float sx = glm::length(item.axis_x), sy = glm::length(item.axis_y);
    // The font is rendered at its final size on the frame rather than scaled afterwards: size 60
    // at half a pixel per unit renders at 30.
    const int pixel_size = static_cast<int>(std::lround(size * sy));
    // A pixel size of at least 1 also means that sy is not zero, so neither axis division below
    // divides by zero.
    if (pixel_size < 1 || !(sx > 0.0f)) return;
    // Zero means no wrapping, so a real width that rounds down to 0 is raised to 1 to go on
    // wrapping.
    const int wrap_px = wrap > 0.0f ? std::max(1, static_cast<int>(std::lround(wrap * sx))) : 0;
    const Image& image = text_image(font, text, pixel_size, wrap_px);
    if (image.empty()) return;
    // Only the directions are kept: the image is already in framebuffer pixels, and the full axes
    // would scale it a second time.
    const Vec2 ux = item.axis_x / sx, uy = item.axis_y / sy;
    const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    const Color colour{color.r, color.g, color.b, color.a};
    // A centred image can start between pixels: centre 100 and width 41 put its left edge at 79.5,
    // which rounds to 80.
    if (axis_aligned(item.axis_x, item.axis_y)) {
        // Whole pixels, one texel each: crisp glyphs.
        const Vec2 top_left(std::round(item.centre.x - 0.5f * w), std::round(item.centre.y - 0.5f * h));
        marks_.push_back({top_left.x, top_left.y, top_left.x + w, top_left.y + h});
        drawn_texts_.push_back({item.element, top_left.x, top_left.y, w, h, pixel_size});
        add_image(triangles_, image, Rect{top_left.x, top_left.y, w, h}, colour, Filter::nearest);
        return;
    }
    const Quad corners = quad_of(item.centre, ux * (0.5f * w), uy * (0.5f * h));
    mark(corners);
    // Refers to the box that mark has just appended; another push to marks_ before its last use
    // could leave it dangling.
    const Box& b = marks_.back();
    drawn_texts_.push_back({item.element, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, pixel_size});
    add_image(triangles_, image, corners, colour, Filter::bilinear);
}

// Colour is not part of the key because it is applied when the image is drawn, so a fading text
// reuses one image. Stamping `used` keeps an entry through record's clean-up: one last used in
// frame 7 survives frame 8 and goes in frame 9.
const Image& UiPass::text_image(TextRenderer& font, const std::string& text, int pixel_size, int wrap) {
    for (CachedText& t : texts_)
        if (t.pixel_size == pixel_size && t.wrap == wrap && t.text == text) {
            t.used = frame_;
            return *t.image;
        }
    texts_.push_back({text, pixel_size, wrap, font.render(text, pixel_size, wrap), frame_});
    return *texts_.back().image;
}

}  // namespace eng
