#pragma once
// What the renderer needs of a font: UTF-8 text as an image of white glyphs whose alpha is the
// coverage, so callers tint when they draw. A backend supplies it (the desktop's is eng::Font).
#include <memory>
#include <string_view>

#include "engine/render/image.h"

namespace eng {

class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    // Lines break at '\n', and to stay within wrap_width pixels when it is above 0 where the
    // script allows (engine/render/line_break.h); lines are centred. Empty text gives a zero-width image one line high.
    virtual std::shared_ptr<const Image> render(std::string_view utf8, int pixel_size, int wrap_width = 0) = 0;
};

}  // namespace eng
