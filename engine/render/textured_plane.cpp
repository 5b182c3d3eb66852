#include "engine/render/textured_plane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// Half the plane mesh's side, in its own units.
constexpr double kHalfSide = 5.0;

Image halve(const Image& src) {
    const int w = std::max(1, src.width() / 2), h = std::max(1, src.height() / 2);
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Rgba8 p =
                        src.at(std::min(src.width() - 1, 2 * x + dx), std::min(src.height() - 1, 2 * y + dy));
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                }
            out.at(x, y) = {static_cast<std::uint8_t>((sum[0] + 2) / 4), static_cast<std::uint8_t>((sum[1] + 2) / 4),
                            static_cast<std::uint8_t>((sum[2] + 2) / 4), static_cast<std::uint8_t>((sum[3] + 2) / 4)};
        }
    return out;
}

// std::floor as a library call costs more than the rest of a sample.
std::int64_t floor_to_int(double x) {
    const auto i = static_cast<std::int64_t>(x);
    return i - (static_cast<double>(i) > x ? 1 : 0);
}

// A level's texels as the sampler reads them; power-of-two sides, the usual case, wrap with a mask
// instead of a division.
struct Texels {
    const Rgba8* data;
    int width, height;
    bool pow2;
};

Texels texels_of(const Image& img) {
    const int w = img.width(), h = img.height();
    return {img.data(), w, h, (w & (w - 1)) == 0 && (h & (h - 1)) == 0};
}

// Red, green and blue in 16-bit lanes of one word, so one multiply weighs all three.
std::uint64_t lanes(Rgba8 p) {
    return p.r | (static_cast<std::uint64_t>(p.g) << 16) | (static_cast<std::uint64_t>(p.b) << 32);
}

// Bilinear, wrapping at every edge; u and v in texels. Rounds as a per-channel
// (top * (256 - ty) + bottom * ty + 32768) >> 16 does: a row's blend fits 16 bits, the column's
// blend is done in 32-bit lanes.
[[gnu::always_inline]] inline Rgba8 sample_wrapped(const Texels& img, double u, double v) {
    const int w = img.width, h = img.height;
    const std::int64_t fu = floor_to_int((u - 0.5) * 256.0), fv = floor_to_int((v - 0.5) * 256.0);
    const auto tx = static_cast<std::uint64_t>(fu & 255), ty = static_cast<std::uint64_t>(fv & 255);
    const int x0 = img.pow2 ? static_cast<int>((fu >> 8) & (w - 1)) : static_cast<int>(((fu >> 8) % w + w) % w);
    const int y0 = img.pow2 ? static_cast<int>((fv >> 8) & (h - 1)) : static_cast<int>(((fv >> 8) % h + h) % h);
    const int x1 = x0 + 1 == w ? 0 : x0 + 1, y1 = y0 + 1 == h ? 0 : y0 + 1;
    const Rgba8* r0 = img.data + static_cast<std::size_t>(y0) * static_cast<std::size_t>(w);
    const Rgba8* r1 = img.data + static_cast<std::size_t>(y1) * static_cast<std::size_t>(w);
    const std::uint64_t top = lanes(r0[x0]) * (256 - tx) + lanes(r0[x1]) * tx;
    const std::uint64_t bottom = lanes(r1[x0]) * (256 - tx) + lanes(r1[x1]) * tx;
    constexpr std::uint64_t kRedBlue = 0x0000FFFF0000FFFFull, kHalf = 0x0000800000008000ull;
    const std::uint64_t rb = (top & kRedBlue) * (256 - ty) + (bottom & kRedBlue) * ty + kHalf;
    const std::uint64_t g = ((top >> 16) & 0xFFFF) * (256 - ty) + ((bottom >> 16) & 0xFFFF) * ty + 0x8000;
    return {static_cast<std::uint8_t>(rb >> 16), static_cast<std::uint8_t>(g >> 16),
            static_cast<std::uint8_t>(rb >> 48), 255};
}

std::uint8_t tinted(std::uint8_t texel, float tint) {
    const float v = static_cast<float>(texel) * tint;
    return v >= 255.0f ? 255 : static_cast<std::uint8_t>(v + 0.5f);
}

}  // namespace

void MipChain::use(const Image& image) {
    if (source_ == &image && width_ == image.width() && height_ == image.height()) return;
    source_ = &image;
    width_ = image.width();
    height_ = image.height();
    levels_.clear();
    levels_.push_back(image);
    while (levels_.back().width() > 4 && levels_.back().height() > 4) levels_.push_back(halve(levels_.back()));
}

void PlanePicture::forget(int width, int height) {
    if (colours.width() != width || colours.height() != height) colours = Image(width, height);
    painted.assign(static_cast<std::size_t>(std::max(0, height)), 0);
}

void draw_textured_plane(Framebuffer& fb, const TexturedPlane& plane, const MipChain& texture, int first_row,
                         int end_row, std::uint8_t* cover, bool depth_tested, PlanePicture* kept) {
    if (texture.levels() == 0 || texture.level(0).empty()) return;
    const int width = fb.width(), height = fb.height();
    const double hw = 0.5 * width, hh = 0.5 * height;
    // (s, t, 1) on the plane maps to (px W, py W, W) on screen, W the clip w; G undoes that.
    const glm::dvec3 u_axis = glm::dvec3(plane.linear[0]), v_axis = glm::dvec3(plane.linear[2]);
    const glm::dmat4 vp(plane.view_proj);
    const glm::dvec4 cu = vp * glm::dvec4(u_axis, 0.0), cv = vp * glm::dvec4(v_axis, 0.0);
    const glm::dvec4 co = vp * glm::dvec4(glm::dvec3(plane.position), 1.0);
    auto screen_row = [&](const glm::dvec4& c) { return glm::dvec3(hw * (c.x + c.w), hh * (c.w - c.y), c.w); };
    const glm::dmat3 h(screen_row(cu), screen_row(cv), screen_row(co));
    if (std::abs(glm::determinant(h)) < 1e-12) return;
    const glm::dmat3 g = glm::inverse(h);
    // Clip z over w is affine on screen: (s, t, 1) / W is g times the pixel, so z / W is a row of
    // coefficients times (px, py, 1). Depth is (z / W + 1) / 2, as the rasterizer writes it.
    const glm::dvec3 z_row = glm::dvec3(cu.z, cv.z, co.z) * g;
    const Image& base = texture.level(0);
    const double tile = plane.tile > 0.0f ? plane.tile : 10.0f;
    const double tex_w = base.width() / tile, tex_h = base.height() / tile;
    const glm::dvec3 o(plane.position);
    // Texels of level 0 at screen pixel (px, py), or false where the plane is not.
    auto texel_at = [&](double px, double py, double& u, double& v) {
        const glm::dvec3 q = g * glm::dvec3(px, py, 1.0);
        if (!(q.z > 0.0)) return false;
        const double s = q.x / q.z, t = q.y / q.z;
        if (1.0 / q.z < plane.near_clip || std::abs(s) > kHalfSide || std::abs(t) > kHalfSide) return false;
        u = (o.x + u_axis.x * s + v_axis.x * t) * tex_w;
        v = (o.z + u_axis.z * s + v_axis.z * t) * tex_h;
        return true;
    };
    // The tint as a table a channel: one lookup per byte instead of a multiply and a rounding.
    std::uint8_t lut[3][256];
    for (int i = 0; i < 256; ++i) {
        const auto texel = static_cast<std::uint8_t>(i);
        lut[0][i] = tinted(texel, plane.tint.r);
        lut[1][i] = tinted(texel, plane.tint.g);
        lut[2][i] = tinted(texel, plane.tint.b);
    }
    // Kept colours of another size are another frame's: not used.
    if (kept && (kept->colours.width() != width || kept->colours.height() != height)) kept = nullptr;
    for (int y = std::max(0, first_row); y < std::min(height, end_row); ++y) {
        const double py = y + 0.5;
        Rgba8* row = fb.color().row(y);
        std::uint8_t* covered = cover ? cover + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) : nullptr;
        float* depth = depth_tested ? fb.depth_row(y) : nullptr;
        const double row_depth = 0.5 * (z_row.y * py + z_row.z) + 0.5;
        // True for a pixel a plane in front painted, or something nearer covers; marks the others
        // as painted now.
        auto taken = [&](int x) {
            if (depth) {
                const auto z = static_cast<float>(row_depth + 0.5 * z_row.x * (x + 0.5));
                if (!(z < depth[x])) return true;
                depth[x] = z;
            }
            if (!covered) return false;
            if (covered[x]) return true;
            covered[x] = 1;
            return false;
        };
        Rgba8* kept_row = nullptr;
        if (kept) {
            kept_row = kept->colours.row(y);
            std::uint8_t& painted = kept->painted[static_cast<std::size_t>(y)];
            if (painted) {
                for (int x = 0; x < width; ++x)
                    if (kept_row[x].a != 0 && !taken(x)) row[x] = kept_row[x];
                continue;
            }
            painted = 1;
        }
        // One detail level a row: the texels a pixel spans at the row's middle.
        int level = 0;
        double u0, v0, u1, v1, u2, v2;
        if (texel_at(hw, py, u0, v0) && texel_at(hw + 1.0, py, u1, v1) && texel_at(hw, py + 1.0, u2, v2)) {
            const double span = std::max(std::hypot(u1 - u0, v1 - v0), std::hypot(u2 - u0, v2 - v0));
            while (span > static_cast<double>(2 << level) * 0.75 && level + 1 < texture.levels()) ++level;
        }
        const Image& level_image = texture.level(level);
        const Texels img = texels_of(level_image);
        const double scale = static_cast<double>(level_image.width()) / base.width();
        // Exact texel places every kSpan pixels, straight steps between them: the plane is convex,
        // so where both ends of a span are on it, so is every pixel between.
        constexpr int kSpan = 16;
        const double to_level = scale;
        auto exact = [&](int x, double& u, double& v) {
            if (!texel_at(x + 0.5, py, u, v)) return false;
            u *= to_level;
            v *= to_level;
            return true;
        };
        for (int x0 = 0; x0 < width; x0 += kSpan) {
            const int x1 = std::min(width, x0 + kSpan);
            double ua = 0.0, va = 0.0, ub = 0.0, vb = 0.0;
            const bool a_on = exact(x0, ua, va), b_on = exact(x1 - 1, ub, vb);
            if (a_on && b_on) {
                const double n = x1 - 1 > x0 ? static_cast<double>(x1 - 1 - x0) : 1.0;
                const double du = (ub - ua) / n, dv = (vb - va) / n;
                for (int x = x0; x < x1; ++x) {
                    // A row being kept is painted whole; otherwise what is covered is not sampled.
                    if (!kept_row && taken(x)) continue;
                    const double k = x - x0;
                    const Rgba8 p = sample_wrapped(img, ua + du * k, va + dv * k);
                    const Rgba8 colour{lut[0][p.r], lut[1][p.g], lut[2][p.b], 255};
                    if (kept_row) {
                        kept_row[x] = colour;
                        if (taken(x)) continue;
                    }
                    row[x] = colour;
                }
                continue;
            }
            // A span across the plane's edge: each pixel on its own.
            for (int x = x0; x < x1; ++x) {
                double u, v;
                if (!exact(x, u, v)) {
                    if (kept_row) kept_row[x] = Rgba8{0, 0, 0, 0};
                    continue;
                }
                if (!kept_row && taken(x)) continue;
                const Rgba8 p = sample_wrapped(img, u, v);
                const Rgba8 colour{lut[0][p.r], lut[1][p.g], lut[2][p.b], 255};
                if (kept_row) {
                    kept_row[x] = colour;
                    if (taken(x)) continue;
                }
                row[x] = colour;
            }
        }
    }
}

}  // namespace eng
