#pragma once
// Colours: Color is float RGBA in [0, 1] for maths, Rgba8 is what pixels store.
#include <cstdint>

namespace eng {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

// Clamped and rounded; NaN reads as 0 so a bad colour can never index outside a byte.
inline std::uint8_t unit_to_byte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

inline Rgba8 to_rgba8(const Color& c) {
    return {unit_to_byte(c.r), unit_to_byte(c.g), unit_to_byte(c.b), unit_to_byte(c.a)};
}

}  // namespace eng
