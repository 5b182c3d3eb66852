#pragma once
// UTF-8 text rendered to images: antialiased white glyphs whose alpha is the coverage, so callers
// tint when they draw. Rendered strings are cached by (text, pixel size, wrap width), least recently used out.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace eng {

// Covers Latin, Japanese and Chinese.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class Font {
public:
    // Throws std::runtime_error when the font file cannot be opened.
    explicit Font(const std::string& path = kDefaultFontPath, std::size_t cache_capacity = 256);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Lines break at '\n', and between words to stay within wrap_width pixels when it is above 0;
    // lines are centred. Empty text gives a zero-width image one line high.
    // Throws std::invalid_argument for pixel_size < 1, std::runtime_error when rendering fails.
    std::shared_ptr<const Image> render(std::string_view utf8, int pixel_size, int wrap_width = 0);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
