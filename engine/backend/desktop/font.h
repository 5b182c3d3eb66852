#pragma once
// The text renderer of the simulator, the window and the page, drawn with FreeType: hinted,
// antialiased glyphs placed at their hinted advances and the font's pair kerning, lines centred.
// Rendered strings are cached by (text, pixel size, wrap width), least recently used out.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/text_renderer.h"

namespace eng {

// Covers Latin, Japanese and Chinese.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class Font : public TextRenderer {
public:
    // Throws std::runtime_error when the font file cannot be opened.
    explicit Font(const std::string& path = kDefaultFontPath, std::size_t cache_capacity = 256);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Throws std::invalid_argument for pixel_size < 1, std::runtime_error when rendering fails.
    std::shared_ptr<const Image> render(std::string_view utf8, int pixel_size, int wrap_width = 0) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
