#pragma once
// Colours as the sets and the tweens give them: four 8-bit channels, and their one conversion to
// the engine's colour (channels from 0 to 1).
#include <cstdint>

#include "engine/core/math.h"

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline eng::Vec4 color_from_bytes(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

inline eng::Vec4 to_color(Color32 c) { return color_from_bytes(c.r, c.g, c.b, c.a); }
