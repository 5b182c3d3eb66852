/*
 * Turns UTF-8 text into white images whose alpha is the glyphs' coverage. render() answers from a
 * cache keyed by text, size and wrap width; on a miss draw() sets the size, breaks the text, lays
 * out each line and merges the glyphs into one image. Glyphs and advances are kept for the current
 * size only, so set_size() must come before any layout. All of this shares one FreeType face and
 * unlocked maps, so calls on one Font must not overlap.
 */
#include "engine/backend/desktop/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/desktop/pair_kerning.h"
#include "engine/render/line_break.h"

namespace eng {

namespace {

// Sizes are in pixels: at 72 dpi one point is one pixel.
constexpr FT_Int32 kLoad = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// 26.6 fixed point to whole pixels, down and up.
int floor_px(long v) { return static_cast<int>((v & -64) / 64); }
// Adding 63 first rounds up: 65 becomes 128 and gives 2, while 64 becomes 127 and still gives 1.
int ceil_px(long v) { return floor_px(v + 63); }

std::string ft_error(const std::string& what, FT_Error error) {
    return "Font: " + what + " (FreeType error " + std::to_string(error) + ")";
}

// Unicode code points of valid UTF-8; a byte that starts no valid sequence stands for U+FFFD.
std::vector<char32_t> code_points(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xE2 >> 4 is 0xe, so three bytes. A stray
        // continuation byte such as 0x80 matches nothing and gets 0.
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? b & 0x1fu : length == 3 ? b & 0x0fu : b & 0x07u;
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xc0) == 0x80;
            // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            c = c << 6 | (next & 0x3fu);
        }
        // The least value each length may encode, indexed by length. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong, as are surrogates and values past U+10FFFF.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < kLeast[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))) ok = false;
        out.push_back(ok ? c : 0xfffd);
        // A bad byte is skipped alone, so a valid sequence right after it is still read.
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

// A glyph at the current size: the box its outline claims, and its drawn coverage.
struct Glyph {
    // The box serves layout only; the second set of numbers, read after rendering, places the
    // coverage. Both tops count upwards from the baseline.
    int box_left = 0, box_top = 0, box_width = 0, box_rows = 0;
    int left = 0, top = 0, width = 0, rows = 0;
    std::vector<std::uint8_t> coverage;  // rows x width
};

// A line's glyphs placed from its pen position (26.6), and the box they need.
struct Line {
    // These point into Impl::glyphs. Adding glyphs leaves them valid, since unordered_map keeps
    // its elements in place, but a size change clears the map, so no Line may outlive one.
    std::vector<std::pair<const Glyph*, long>> glyphs;
    int width = 0, height = 0, x_start = 0, y_start = 0;
};

}  // namespace

struct Font::Impl {
    struct Entry {
        std::shared_ptr<const Image> image;
        std::uint64_t last_use = 0;
    };

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    PairKerning kerning;
    // 0 until the first set_size(); render() refuses sizes below 1, so the first call always loads
    // the metrics.
    int size = 0;
    int ascent = 0, height = 0, lineskip = 0;
    std::int64_t kern_scale = 0;  // font units to 26.6, in 16.16
    std::unordered_map<FT_UInt, Glyph> glyphs;
    std::unordered_map<FT_UInt, long> advances;
    std::size_t capacity = 0;
    std::uint64_t uses = 0;
    std::map<std::tuple<std::string, int, int>, Entry> cache;

    void set_size(int pixel_size) {
        if (pixel_size == size) return;
        if (const FT_Error e = FT_Set_Char_Size(face, 0, pixel_size * 64, 0, 0))
            throw std::runtime_error(ft_error("cannot set the size", e));
        // Recorded only after FreeType took the size, so a refused one is tried again next time.
        size = pixel_size;
        const FT_Fixed scale = face->size->metrics.y_scale;
        ascent = ceil_px(FT_MulFix(face->ascender, scale));
        // FreeType's descender is normally negative, so subtracting it adds the depth below the
        // baseline.
        height = ceil_px(FT_MulFix(face->ascender - face->descender, scale));
        lineskip = ceil_px(FT_MulFix(face->height, scale));
        const auto upem = static_cast<std::uint64_t>(face->units_per_EM);
        // The em's width in 26.6, rounded. With 1000 units per em at 20 pixels it is 1280, so
        // kern_scale becomes 83886, and a kern of -50 units comes out in lay_out() as -64, one
        // pixel to the left.
        const auto x_scale = static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(face->size->metrics.x_scale) * upem + (1u << 15)) >> 16);
        kern_scale = (x_scale << 16) / static_cast<std::int64_t>(upem);
        glyphs.clear();
        advances.clear();
    }

    const Glyph& glyph(FT_UInt index) {
        if (auto it = glyphs.find(index); it != glyphs.end()) return it->second;
        if (const FT_Error e = FT_Load_Glyph(face, index, kLoad))
            throw std::runtime_error(ft_error("cannot load a glyph", e));
        FT_GlyphSlot slot = face->glyph;
        Glyph g;
        // Read before FT_Render_Glyph, which replaces the slot's bitmap fields with those of the
        // drawn glyph.
        g.box_left = slot->bitmap_left;
        g.box_top = slot->bitmap_top;
        g.box_rows = static_cast<int>(slot->bitmap.rows);
        g.box_width = static_cast<int>(slot->bitmap.width);
        if (g.box_left == 0 && g.box_top == 0 && g.box_rows == 0 && g.box_width == 0) {
            // No preset box: the outline's metrics give it.
            const FT_Glyph_Metrics& m = slot->metrics;
            const int min_x = floor_px(m.horiBearingX), max_x = ceil_px(m.horiBearingX + m.width);
            // y points up here, so the bottom lies below the top: a bearing of 640 and a height of
            // 650 give max_y 10 and min_y 10 - 11 = -1.
            const int max_y = floor_px(m.horiBearingY), min_y = max_y - ceil_px(m.height);
            g.box_left = min_x;
            g.box_top = max_y;
            g.box_width = max_x - min_x;
            g.box_rows = max_y - min_y;
        }
        if (const FT_Error e = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
            throw std::runtime_error(ft_error("cannot draw a glyph", e));
        const FT_Bitmap& bitmap = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bitmap.width);
        g.rows = g.width == 0 ? 0 : static_cast<int>(bitmap.rows);
        g.coverage.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows), 0);
        for (int y = 0; y < g.rows; ++y) {
            // Rows may be padded, so the source steps by pitch and the copy by width.
            const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            std::uint8_t* dst = g.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width);
            for (int x = 0; x < g.width; ++x) {
                switch (bitmap.pixel_mode) {
                    // Eight pixels to a byte, leftmost in the high bit: x = 10 reads bit 5 of byte
                    // 1.
                    case FT_PIXEL_MODE_MONO: dst[x] = (src[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0; break;
                    case FT_PIXEL_MODE_GRAY: dst[x] = src[x]; break;
                    default: throw std::runtime_error("Font: a glyph of an unknown pixel form");
                }
            }
        }
        // Stored only when complete, so a glyph that throws on the way leaves no half-filled
        // entry.
        return glyphs.emplace(index, std::move(g)).first->second;
    }

    // The hinted advance, as a shaper reads it from FreeType.
    long advance(FT_UInt index) {
        if (auto it = advances.find(index); it != advances.end()) return it->second;
        FT_Fixed v = 0;
        if (const FT_Error e = FT_Get_Advance(face, index, kLoad, &v))
            throw std::runtime_error(ft_error("cannot measure a glyph", e));
        // 16.16 to 26.6, rounded: 7.5 pixels arrive as 491520 and leave as 480.
        return advances.emplace(index, (v + (1 << 9)) >> 10).first->second;
    }

    // Moves a pen from 0 along the glyphs and grows a box around them. The box starts as tall as
    // the font, so an empty line still has a height. Ink left of the start or above the ascent
    // makes min_x or min_y negative; x_start and y_start then tell draw() how far to shift the
    // line to bring it inside.
    Line lay_out(std::string_view utf8) {
        std::vector<unsigned> indices;
        for (char32_t c : code_points(utf8)) indices.push_back(FT_Get_Char_Index(face, c));
        const std::vector<int> kerns = kerning.advance_changes(indices);
        Line line;
        int min_x = 0, max_x = 0, min_y = 0, max_y = height;
        long x = 0;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const Glyph& g = glyph(indices[i]);
            line.glyphs.emplace_back(&g, x);
            const int left = floor_px(x) + g.box_left, top = ascent - g.box_top;
            min_x = std::min(min_x, left);
            max_x = std::max(max_x, left + g.box_width);
            min_y = std::min(min_y, top);
            max_y = std::max(max_y, top + g.box_rows);
            // The pen keeps its fraction and only each glyph's position is floored, so that
            // rounding does not build up along the line.
            x += advance(indices[i]) + static_cast<long>((kerns[i] * kern_scale + (1 << 15)) >> 16);
        }
        // A trailing space has no ink, but its advance still counts towards the width.
        max_x = std::max(max_x, floor_px(x));
        line.x_start = -min_x;
        line.y_start = -min_y;
        line.width = max_x - min_x;
        line.height = max_y - min_y;
        return line;
    }

    Image draw(const std::string& text, int pixel_size, int wrap_width) {
        set_size(pixel_size);
        if (text.empty()) return Image(0, height);
        // The lines come broken by their script's rules, then centred on the widest.
        const std::string lines =
            wrap_width > 0
                ? wrap_text(text, static_cast<float>(wrap_width),
                            [this](std::string_view piece) { return static_cast<float>(lay_out(piece).width); })
                : text;
        if (lines.empty()) return Image(0, height);
        // The whole text as one line sets the first row's height, and the width of a single line.
        const Line whole = lay_out(lines);
        if (whole.width == 0) throw std::runtime_error("Font: Text has zero width");
        std::vector<Line> rows;
        for (std::size_t begin = 0; begin < lines.size();) {
            // Without a further newline, find() gives npos and min() makes it the end of the text.
            // Two newlines in a row give an empty row, while a single one at the very end adds
            // none.
            const std::size_t end = std::min(lines.find('\n', begin), lines.size());
            rows.push_back(lay_out(std::string_view(lines).substr(begin, end - begin)));
            begin = end + 1;
        }
        int width = whole.width;
        if (rows.size() > 1) {
            width = 0;
            for (const Line& r : rows) width = std::max(width, r.width);
        }
        // Only the first row can be taller than lineskip: a whole height of 30 and a lineskip of
        // 24 over three rows make 30 + 2 * 24 = 78.
        const int row_height = std::max(whole.height, lineskip);
        const int image_height = row_height + lineskip * static_cast<int>(rows.size() - 1);
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(image_height), 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Line& r = rows[i];
            // Centres the row: in a width of 100, a row of 40 starts at 50 - 20 = 30, plus its own
            // shift.
            const int x0 = r.x_start + width / 2 - r.width / 2;
            const int y0 = r.y_start + static_cast<int>(i) * lineskip + ascent;
            for (const auto& [g, pen] : r.glyphs) {
                // Either value can be negative or run past the far edge, so the loops below visit
                // only the pixels that fall inside the image.
                const int gx = x0 + floor_px(pen) + g->left, gy = y0 - g->top;
                // Overlapping glyphs keep the union of their coverage bits, as they always have.
                for (int y = std::max(0, -gy); y < g->rows && gy + y < image_height; ++y) {
                    const std::uint8_t* src =
                        g->coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g->width);
                    std::uint8_t* dst =
                        alpha.data() + static_cast<std::size_t>(gy + y) * static_cast<std::size_t>(width);
                    for (int x = std::max(0, -gx); x < g->width && gx + x < width; ++x) dst[gx + x] |= src[x];
                }
            }
        }
        // Only coverage matters; white keeps tinting a plain multiply.
        Image image(width, image_height);
        for (int y = 0; y < image_height; ++y) {
            Rgba8* dst = image.row(y);
            const std::uint8_t* src = alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x) dst[x] = {255, 255, 255, src[x]};
        }
        return image;
    }

    // Scans the whole cache for the smallest last_use. The cache must not be empty, as erasing
    // end() is undefined.
    void evict_oldest() {
        auto oldest = cache.begin();
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (it->second.last_use < oldest->second.last_use) oldest = it;
        cache.erase(oldest);
    }

    // The face goes first, because closing the library frees its faces too. A pointer is still
    // null when the Font constructor threw before setting it.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// The first Unicode character map, full repertoire first, as the font was always read.
void choose_unicode_map(FT_Face face) {
    auto find = [face](auto wanted) -> FT_CharMap {
        for (int i = 0; i < face->num_charmaps; ++i)
            if (wanted(face->charmaps[i]->platform_id, face->charmaps[i]->encoding_id)) return face->charmaps[i];
        return nullptr;
    };
    FT_CharMap map = find([](int platform, int encoding) { return platform == 3 && encoding == 10; });
    // In this second pass the font's own order of maps decides, not the order of the tests.
    if (!map)
        map = find([](int platform, int encoding) {
            return (platform == 3 && (encoding == 1 || encoding == 0)) || (platform == 2 && encoding == 1) ||
                   platform == 0;
        });
    // With no match the face keeps whatever map FreeType selected on opening it.
    if (map) FT_Set_Charmap(face, map);
}

std::vector<std::uint8_t> gpos_table(FT_Face face) {
    FT_ULong length = 0;
    // Passing no buffer asks only for the table's length. A font without the table gives an empty
    // vector.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0) return {};
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) return {};
    return table;
}

}  // namespace

Font::Font(const std::string& path, std::size_t cache_capacity) : impl_(std::make_unique<Impl>()) {
    Impl& im = *impl_;
    if (const FT_Error e = FT_Init_FreeType(&im.library))
        throw std::runtime_error(ft_error("cannot start FreeType", e));
    if (const FT_Error e = FT_New_Face(im.library, path.c_str(), 0, &im.face))
        throw std::runtime_error(ft_error("cannot open " + path, e));
    if (!FT_IS_SCALABLE(im.face)) throw std::runtime_error("Font: " + path + " has no outlines to scale");
    // Has to precede any text, since lay_out() looks characters up through the selected map.
    choose_unicode_map(im.face);
    im.kerning = PairKerning(gpos_table(im.face));
    im.capacity = cache_capacity;
}

Font::~Font() = default;

std::shared_ptr<const Image> Font::render(std::string_view utf8, int pixel_size, int wrap_width) {
    if (pixel_size < 1) throw std::invalid_argument("Font: pixel size below 1");
    Impl& im = *impl_;
    // Negative wrap widths mean no wrapping, just as 0 does, and are folded into 0 to share one
    // entry.
    auto key = std::make_tuple(std::string(utf8), pixel_size, std::max(0, wrap_width));
    ++im.uses;
    if (auto it = im.cache.find(key); it != im.cache.end()) {
        it->second.last_use = im.uses;
        return it->second.image;
    }
    auto image = std::make_shared<const Image>(im.draw(std::get<0>(key), pixel_size, std::get<2>(key)));
    // A capacity of 0 turns caching off; going on would evict from an empty map.
    if (im.capacity == 0) return image;
    // Callers share ownership of their image, so evicting its entry leaves it valid in their
    // hands.
    if (im.cache.size() >= im.capacity) im.evict_oldest();
    im.cache.emplace(std::move(key), Impl::Entry{image, im.uses});
    return image;
}

}  // namespace eng
