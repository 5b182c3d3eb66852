#pragma once
// Per-pixel integer maths shared by the triangle and rectangle paths: blending and sampling.
// A pixel travels as one 32-bit word in memory byte order, and two channels share a word,
// 16 bits each, while they are multiplied. Every byte is treated alike, so results do not
// depend on byte order, and integer maths is exact everywhere.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/portability.h"
#include "engine/render/image.h"
#include "engine/render/rasterizer.h"

namespace eng::detail {

using Pixel = std::uint32_t;

inline constexpr Pixel kLanes = 0x00FF00FFu;
inline constexpr Pixel kAlphaMask = port::bit_cast<Pixel>(Rgba8{0, 0, 0, 255});
inline constexpr int kAlphaShift = std::countr_zero(kAlphaMask);

inline Pixel packed(Rgba8 p) { return port::bit_cast<Pixel>(p); }
inline Pixel load(const Rgba8* p) { return port::bit_cast<Pixel>(*p); }
inline void store(Rgba8* p, Pixel v) { *p = port::bit_cast<Rgba8>(v); }
inline std::uint32_t alpha(Pixel p) { return (p >> kAlphaShift) & 255; }

// x / 255 rounded, exact for x in [0, 255 * 255].
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// div255 on both 16-bit lanes of x.
inline std::uint32_t div255_lanes(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// A pixel's four bytes spread to four 16-bit lanes of a 64-bit word, and back; lanes must
// hold [0, 255] when gathered.
inline std::uint64_t spread(Pixel p) {
    std::uint64_t x = p;
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    return (x | x << 8) & 0x00FF00FF00FF00FFull;
}
inline Pixel gather(std::uint64_t x) {
    x = (x | x >> 8) & 0x0000FFFF0000FFFFull;
    return static_cast<Pixel>(x | x >> 16);
}

using U16x4 = std::uint16_t __attribute__((vector_size(8)));

inline Pixel modulate(Pixel a, Pixel b) {
    U16x4 x = port::bit_cast<U16x4>(spread(a)) * port::bit_cast<U16x4>(spread(b)) + 128;
    return gather(port::bit_cast<std::uint64_t>((x + (x >> 8)) >> 8));
}

// Source over destination. With the source alpha byte set to 255, the alpha lane's
// div255(255 * a + d * (255 - a)) is exactly a + div255(d * (255 - a)), the "over" alpha.
// Opaque and clear sources, most texels of most images, short-cut to the same result.
[[gnu::always_inline]] inline Pixel blend_pixel(Pixel d, Pixel s, Blend blend) {
    if (blend == Blend::none) return s;
    const std::uint32_t a = alpha(s);
    const std::uint32_t keep = 255 - a;
    if (blend == Blend::alpha) {
        if (a == 255) return s;
        if (a == 0) return d;
        s |= kAlphaMask;
        const std::uint32_t even = div255_lanes((s & kLanes) * a + (d & kLanes) * keep);
        const std::uint32_t odd = div255_lanes(((s >> 8) & kLanes) * a + ((d >> 8) & kLanes) * keep);
        return even | odd << 8;
    }
    // Each lane of d + s * a / 255 stays below 511; saturate the lanes that passed 255.
    std::uint32_t even = (d & kLanes) + div255_lanes((s & kLanes) * a);
    std::uint32_t odd = ((d >> 8) & kLanes) + div255_lanes(((s >> 8) & kLanes) * a);
    even = (even | ((even >> 8) & 0x00010001u) * 0xFF) & kLanes;
    odd = (odd | ((odd >> 8) & 0x00010001u) * 0xFF) & kLanes;
    const Pixel out_alpha = (a + div255(alpha(d) * keep)) << kAlphaShift;
    return ((even | odd << 8) & ~kAlphaMask) | out_alpha;
}

inline float clamp_unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// What sampling reads, held in locals so pixel stores cannot force it to be reloaded.
struct Texels {
    const Rgba8* data;
    int w, h;
    Pixel at(int x, int y) const { return load(data + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x); }
};

// The texel rows a sample at one v reads: every sample of a span whose v does not change reads
// the same ones, so they are found once.
struct TexelRows {
    const Rgba8* top;
    const Rgba8* bottom;  // bilinear only
    std::uint32_t ty;     // bilinear weight of the bottom row, of 256
};

[[gnu::always_inline]] inline TexelRows texel_rows(const Texels& img, float v, Filter filter) {
    const int h = img.h;
    v = clamp_unit(v);
    const auto row = [&](int y) { return img.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(img.w); };
    if (filter == Filter::nearest) {
        const int y = std::min(static_cast<int>(v * static_cast<float>(h)), h - 1);
        return {row(y), nullptr, 0};
    }
    // Texel centres at +0.5, 8 fractional bits; shifted by one texel so the cast truncates a positive value.
    const int fy = static_cast<int>((v * static_cast<float>(h) + 0.5f) * 256.0f) - 256;
    const int y0 = std::clamp(fy >> 8, 0, h - 1);
    const int y1 = std::clamp((fy >> 8) + 1, 0, h - 1);
    return {row(y0), row(y1), static_cast<std::uint32_t>(fy & 255)};
}

// Clamp-to-edge sampling along u within the rows of texel_rows; u outside [0, 1] (or NaN) reads
// the border texel.
[[gnu::always_inline]] inline Pixel sample_rows(const TexelRows& rows, int w, float u, Filter filter) {
    u = clamp_unit(u);
    if (filter == Filter::nearest) return load(rows.top + std::min(static_cast<int>(u * static_cast<float>(w)), w - 1));
    const int fx = static_cast<int>((u * static_cast<float>(w) + 0.5f) * 256.0f) - 256;
    const int x0 = std::clamp(fx >> 8, 0, w - 1);
    const int x1 = std::clamp((fx >> 8) + 1, 0, w - 1);
    const std::uint32_t tx = static_cast<std::uint32_t>(fx & 255);
    const Pixel a = load(rows.top + x0), b = load(rows.top + x1), c = load(rows.bottom + x0),
                d = load(rows.bottom + x1);
    // Four equal texels blend to themselves exactly: the common case inside a flat region.
    if (a == b && a == c && a == d) return a;
    // The weights sum to 256, so a lane holds at most 255 * 256 and never carries into the next.
    auto lerp = [](std::uint64_t p, std::uint64_t q, std::uint64_t t) {
        return ((p * (256 - t) + q * t) >> 8) & 0x00FF00FF00FF00FFull;
    };
    const std::uint64_t top = lerp(spread(a), spread(b), tx);
    const std::uint64_t bottom = lerp(spread(c), spread(d), tx);
    return gather(lerp(top, bottom, rows.ty));
}

// Clamp-to-edge sampling; UV outside [0, 1] (or NaN) reads the border texel.
[[gnu::always_inline]] inline Pixel sample(const Texels& img, float u, float v, Filter filter) {
    return sample_rows(texel_rows(img, v, filter), img.w, u, filter);
}

}  // namespace eng::detail
