#pragma once
// Per-pixel integer maths shared by the triangle and rectangle paths: blending and sampling.
#include <algorithm>
#include <cstdint>

#include "engine/render/image.h"
#include "engine/render/rasterizer.h"

namespace eng::detail {

// x / 255 rounded, exact for x in [0, 255 * 255].
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline Rgba8 modulate(Rgba8 a, Rgba8 b) {
    return {static_cast<std::uint8_t>(div255(a.r * b.r)), static_cast<std::uint8_t>(div255(a.g * b.g)),
            static_cast<std::uint8_t>(div255(a.b * b.b)), static_cast<std::uint8_t>(div255(a.a * b.a))};
}

inline void blend_pixel(Rgba8& dst, Rgba8 src, Blend blend) {
    if (blend == Blend::none) {
        dst = src;
        return;
    }
    const std::uint32_t a = src.a;
    const std::uint32_t keep = 255 - a;
    const auto out_alpha = static_cast<std::uint8_t>(a + div255(dst.a * keep));
    if (blend == Blend::alpha) {
        dst.r = static_cast<std::uint8_t>(div255(src.r * a + dst.r * keep));
        dst.g = static_cast<std::uint8_t>(div255(src.g * a + dst.g * keep));
        dst.b = static_cast<std::uint8_t>(div255(src.b * a + dst.b * keep));
    } else {
        dst.r = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, dst.r + div255(src.r * a)));
        dst.g = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, dst.g + div255(src.g * a)));
        dst.b = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, dst.b + div255(src.b * a)));
    }
    dst.a = out_alpha;
}

inline float clamp_unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Clamp-to-edge sampling; UV outside [0, 1] (or NaN) reads the border texel.
inline Rgba8 sample(const Image& img, float u, float v, Filter filter) {
    const int w = img.width();
    const int h = img.height();
    u = clamp_unit(u);
    v = clamp_unit(v);
    if (filter == Filter::nearest) {
        const int x = std::min(static_cast<int>(u * static_cast<float>(w)), w - 1);
        const int y = std::min(static_cast<int>(v * static_cast<float>(h)), h - 1);
        return img.at(x, y);
    }
    // Texel centres at +0.5, 8 fractional bits; shifted by one texel so the cast truncates a positive value.
    const int fx = static_cast<int>((u * static_cast<float>(w) + 0.5f) * 256.0f) - 256;
    const int fy = static_cast<int>((v * static_cast<float>(h) + 0.5f) * 256.0f) - 256;
    const int x0 = std::clamp(fx >> 8, 0, w - 1);
    const int x1 = std::clamp((fx >> 8) + 1, 0, w - 1);
    const int y0 = std::clamp(fy >> 8, 0, h - 1);
    const int y1 = std::clamp((fy >> 8) + 1, 0, h - 1);
    const std::uint32_t tx = static_cast<std::uint32_t>(fx & 255);
    const std::uint32_t ty = static_cast<std::uint32_t>(fy & 255);
    const Rgba8 p00 = img.at(x0, y0), p10 = img.at(x1, y0), p01 = img.at(x0, y1), p11 = img.at(x1, y1);
    auto mix = [&](std::uint32_t c00, std::uint32_t c10, std::uint32_t c01, std::uint32_t c11) {
        const std::uint32_t top = c00 * (256 - tx) + c10 * tx;
        const std::uint32_t bottom = c01 * (256 - tx) + c11 * tx;
        return static_cast<std::uint8_t>((top * (256 - ty) + bottom * ty + 32768) >> 16);
    };
    return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
            mix(p00.a, p10.a, p01.a, p11.a)};
}

}  // namespace eng::detail
