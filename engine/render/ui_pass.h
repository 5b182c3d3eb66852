#pragma once
// The UI half of a frame: pictures, labels and text elements over the scene, by depth and then
// hierarchy order. Rendered text is kept while it is shown, so a steady frame allocates nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/band_split.h"
#include "engine/render/dirty_rows.h"
#include "engine/render/draw2d.h"
#include "engine/render/framebuffer.h"

namespace eng {

class Component;
class Image;
class TextRenderer;

struct UiItem {
    enum class Kind { picture, label, text };
    Kind kind;
    const Component* element;
    Vec2 centre;  // framebuffer pixels
    Vec2 axis_x;  // framebuffer pixels per UI unit along the node's x axis
    Vec2 axis_y;  // and along its y axis (up in the UI, so mostly negative framebuffer y)
    float alpha;  // of the panels above
    int depth;
    int order;  // in the hierarchy
    // The outermost panel holding the element, and where that panel's node is on the frame: set
    // for a renderer that moves sliding panels as pictures.
    const void* panel = nullptr;
    Vec2 panel_at{0.0f};
};

// A text as the UI pass laid it out: its whole image (every wrapped line) in framebuffer pixels
// from the top left, and the pixel size its font was rendered at.
struct DrawnText {
    const Component* element;
    float x, y, width, height;
    int pixel_size;
};

class UiPass {
public:
    using TextureLookup = std::function<const Image*(const std::string&)>;

    // The whole pass at once: record, then every row as one band.
    void draw(Framebuffer& fb, std::vector<UiItem>& items, TextRenderer* font, const TextureLookup& textures,
              DirtyRows& drawn);

    // Reorders `items` and turns them into triangles (text rendered, pictures looked up).
    void record(std::vector<UiItem>& items, TextRenderer* font, const TextureLookup& textures);
    // Draws rows [row_begin, row_end) of what was recorded; marks in `drawn` every pixel of those
    // rows it may have drawn. Bands may run at once.
    void draw_band(Framebuffer& fb, int row_begin, int row_end, DirtyRows& drawn) const;
    // Adds to `costs` the work each row of what was recorded holds.
    void add_costs(RowCosts& costs, int width) const;
    // The texts of the last record, in drawing order.
    const std::vector<DrawnText>& texts() const { return drawn_texts_; }

private:
    struct CachedText {
        std::string text;
        int pixel_size;
        int wrap;
        std::shared_ptr<const Image> image;
        std::uint64_t used;
    };
    struct Box {
        float x0, y0, x1, y1;
    };

    void record_picture(const UiItem& item, const TextureLookup& textures);
    void record_text(const UiItem& item, TextRenderer& font, const std::string& text, float size, float wrap,
                     Vec4 color);
    void mark(const Quad& q);
    const Image& text_image(TextRenderer& font, const std::string& text, int pixel_size, int wrap);

    std::vector<CachedText> texts_;
    std::uint64_t frame_ = 0;
    Triangles2d triangles_;
    // Boxes of what the triangles may draw.
    std::vector<Box> marks_;
    std::vector<DrawnText> drawn_texts_;
};

}  // namespace eng
