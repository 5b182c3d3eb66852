/*
 * Holds a size in pixels, portrait 1080 by 1920 by default.
 */
#pragma once

namespace eng {

struct Screen {
    int width = 1080;
    int height = 1920;
};

}  // namespace eng
