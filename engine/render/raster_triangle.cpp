#include "engine/render/raster_triangle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/clear_texels.h"
#include "engine/render/depth_tiles.h"
#include "engine/render/pixel_ops.h"
#include "engine/render/repeated_sum.h"

namespace eng::detail {

namespace {

using i64 = std::int64_t;

// Vertices snap to 1/256 px; with |coordinate| <= kGuardPixels every edge product fits in 64 bits.
constexpr int kSubBits = 8;
constexpr i64 kSub = i64{1} << kSubBits;
constexpr i64 kHalf = kSub / 2;

// Rounds half to even as std::lrint does, without its library call: adding and taking away
// 1.5 * 2^52 leaves a double a whole number, exactly, for magnitudes below 2^51 (a guard-band
// coordinate times kSub is below 2^24).
i64 to_fixed(float v) {
    constexpr double kRound = 6755399441055744.0;
    const double x = static_cast<double>(v * static_cast<float>(kSub));
    return static_cast<i64>((x + kRound) - kRound);
}

struct Point {
    i64 x, y;
};

// E(p) = (b - a) x (p - a), positive inside a triangle of positive area. The stored value carries
// the fill-rule bias: 0 on top and left edges, -1 elsewhere, so "inside" is simply value >= 0.
struct Edge {
    i64 step_x = 0, step_y = 0, bias = 0, row = 0;
};

Edge make_edge(Point a, Point b, Point start) {
    const i64 dx = b.x - a.x;
    const i64 dy = b.y - a.y;
    const bool top_left = dy < 0 || (dy == 0 && dx > 0);
    const i64 bias = top_left ? 0 : -1;
    return {-dy * kSub, dx * kSub, bias, dx * (start.y - a.y) - dy * (start.x - a.x) + bias};
}

// Attributes step along a row in double precision: the drift over a whole row stays far below
// what a float or a colour byte can show, and each row restarts from exact edge values.
// Pairs of doubles fill one SSE2 or NEON register, so nothing spills in the pixel loop.
using D2 = double __attribute__((vector_size(16)));

// Attribute pairs (r, g), (b, a), (u, v), (q, z), each at vertex a, as differences towards b and
// c, and per pixel step; colour and UV are premultiplied by q when perspective-correct.
enum Pair { kRg, kBa, kUv, kQz, kPairs };

struct Setup {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Edge e[3];
    double inv_area = 0;
    // All set by set_attributes; left uninitialised here, as clearing them cost every triangle.
    D2 at_a[kPairs], to_b[kPairs], to_c[kPairs], dx[kPairs];
    Rgba8 flat;
};

void set_attributes(Setup& s, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool perspective) {
    D2 pairs[3][kPairs];
    const RasterVertex* v[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const double q = perspective ? v[i]->q : 1.0;
        pairs[i][kRg] = D2{v[i]->color.r * q, v[i]->color.g * q};
        pairs[i][kBa] = D2{v[i]->color.b * q, v[i]->color.a * q};
        pairs[i][kUv] = D2{v[i]->uv.x * q, v[i]->uv.y * q};
        pairs[i][kQz] = D2{q, v[i]->z};
    }
    const double l1_dx = static_cast<double>(s.e[1].step_x) * s.inv_area;
    const double l2_dx = static_cast<double>(s.e[2].step_x) * s.inv_area;
    for (int p = 0; p < kPairs; ++p) {
        s.at_a[p] = pairs[0][p];
        s.to_b[p] = pairs[1][p] - pairs[0][p];
        s.to_c[p] = pairs[2][p] - pairs[0][p];
        s.dx[p] = s.to_b[p] * l1_dx + s.to_c[p] * l2_dx;
    }
    s.flat = to_rgba8(a.color);
}

// unit_to_byte in double, written to compile without branches; NaN still reads as 0.
std::uint8_t to_byte(double v) {
    v = v > 0.0 ? v : 0.0;
    v = v < 1.0 ? v : 1.0;
    return static_cast<std::uint8_t>(static_cast<int>(v * 255.0 + 0.5));
}

struct Span {
    int lo, hi;  // pixel offsets from the box's left column, inclusive; lo > hi when empty
};

// The exact covered run of a row: value + k * step >= 0 for all three edges.
Span row_span(const i64 (&row)[3], const Edge (&e)[3], int width) {
    i64 lo = 0, hi = width - 1;
    for (int i = 0; i < 3; ++i) {
        const i64 r = row[i], s = e[i].step_x;
        if (s > 0) {
            if (r < 0) lo = std::max(lo, (-r + s - 1) / s);
        } else {
            if (r < 0) return {1, 0};
            if (s < 0) hi = std::min(hi, r / -s);
        }
    }
    if (lo > hi) return {1, 0};
    return {static_cast<int>(lo), static_cast<int>(hi)};
}

// What a scan loop is compiled for: each combination gets its own loop without per-pixel branches.
struct Mode {
    bool smooth, textured, perspective, depth_test, depth_write;
    Blend blend;
    // An upright picture that knows its clear texels, flat-coloured and blended, without depth.
    bool skips_clear = false;
};

// Everything the loop reads lives in locals: pixel stores are byte stores, which may alias any
// memory, and would otherwise force every setup value to be reloaded per pixel.
template <Mode M>
void scan(Framebuffer& fb, const Setup& setup, const DrawState& state) {
    const Setup s = setup;
    const Filter filter = state.filter;
    const Texels tex = M.textured ? Texels{state.texture->data(), state.texture->width(), state.texture->height()}
                                  : Texels{nullptr, 0, 0};
    // Images drawn untinted, the common UI case, skip the multiply (it would return the texel).
    const bool untinted = s.flat == Rgba8{255, 255, 255, 255};
    const Pixel flat = packed(s.flat);
    // Neighbouring pixels mostly read the same texel over the same background: the last tinted
    // texel and the last blend of a flat colour are kept and reused while their inputs repeat.
    Pixel last_texel = 0, last_tinted = modulate(0, flat);
    Pixel last_dst = 0, last_src = 0, last_out = blend_pixel(0, 0, M.blend);
    // A picture drawn upright keeps v along a row (its step is exactly 0): the texel rows are
    // found once per row.
    const bool steady_v = M.textured && !M.perspective && s.dx[kUv][1] == 0.0;
    // A clear sample blended leaves the pixel as it was: where the picture says its texels are
    // clear, nothing is sampled or stored.
    constexpr bool kSkips = M.skips_clear;
    const ClearTexels* clear = kSkips ? state.texture->clear_texels() : nullptr;
    // Only u steps along such a row, so a run of clear pixels is passed over at once.
    const double per_du = kSkips ? 1.0 / s.dx[kUv][0] : 0.0;
    const double per_w = kSkips ? 1.0 / tex.w : 0.0;
    const auto rows_clear = [&](const TexelRows& r) {
        // Only loops that skip have texels to count rows by.
        if constexpr (kSkips) {
            const auto row_of = [&](const Rgba8* p) { return static_cast<int>((p - tex.data) / tex.w); };
            return clear->row_clear(row_of(r.top)) && (filter == Filter::nearest || clear->row_clear(row_of(r.bottom)));
        } else {
            return false;
        }
    };
    const int width = s.x1 - s.x0 + 1;
    const int stride = fb.width();
    i64 row[3] = {s.e[0].row, s.e[1].row, s.e[2].row};
    Span span = row_span(row, s.e, width);
    for (int y = s.y0; y <= s.y1; ++y) {
        Rgba8* colour_row = fb.color().row(y) + s.x0;
        float* depth_row = fb.depth_row(y) + s.x0;
        const i64 next_row[3] = {row[0] + s.e[0].step_y, row[1] + s.e[1].step_y, row[2] + s.e[2].step_y};
        const Span next = y < s.y1 ? row_span(next_row, s.e, width) : Span{1, 0};
        // Memory, not arithmetic, bounds large frames: ask for the next row's lines early.
        for (int x = next.lo; x <= next.hi; x += 16) {
            __builtin_prefetch(colour_row + stride + x, 1);
            if constexpr (M.depth_test || M.depth_write) __builtin_prefetch(depth_row + stride + x, 1);
        }
        if (span.lo <= span.hi) {
            const double l1 = static_cast<double>(row[1] + span.lo * s.e[1].step_x - s.e[1].bias) * s.inv_area;
            const double l2 = static_cast<double>(row[2] + span.lo * s.e[2].step_x - s.e[2].bias) * s.inv_area;
            D2 at[kPairs];
            for (int p = 0; p < kPairs; ++p) at[p] = s.at_a[p] + s.to_b[p] * l1 + s.to_c[p] * l2;
            TexelRows rows{};
            if (M.textured && steady_v) rows = texel_rows(tex, static_cast<float>(at[kUv][1]), filter);
            const bool row_skipped = kSkips && rows_clear(rows);
            // Pixels before this one are drawn without asking the table again: their texels are not clear.
            int ask_at = span.lo;
            for (int x = row_skipped ? span.hi + 1 : span.lo; x <= span.hi; ++x) {
                if constexpr (kSkips) {
                    if (x >= ask_at) {
                        const int run = clear->clear_pixels(tex.data, rows.top, rows.bottom, tex.w, at[kUv][0], per_du,
                                                            per_w, filter);
                        if (run > 0) {
                            const int passed = std::min(run, span.hi - x + 1);
                            at[kUv][0] = repeated_sum(at[kUv][0], s.dx[kUv][0], passed);
                            x += passed - 1;
                            continue;
                        }
                        ask_at = x + std::min(-run, span.hi - x + 1);
                    }
                }
                const auto z = static_cast<float>(at[kQz][1]);
                if (!M.depth_test || z < depth_row[x]) {
                    double rq = 1.0;
                    if constexpr (M.perspective) rq = 1.0 / at[kQz][0];
                    Pixel colour = flat;
                    if constexpr (M.smooth) {
                        const D2 rg = at[kRg] * rq, ba = at[kBa] * rq;
                        colour = packed({to_byte(rg[0]), to_byte(rg[1]), to_byte(ba[0]), to_byte(ba[1])});
                    }
                    if constexpr (M.textured) {
                        const D2 uv = at[kUv] * rq;
                        const Pixel texel =
                            steady_v ? sample_rows(rows, tex.w, static_cast<float>(uv[0]), filter)
                                     : sample(tex, static_cast<float>(uv[0]), static_cast<float>(uv[1]), filter);
                        if (M.smooth) {
                            colour = modulate(texel, colour);
                        } else if (untinted) {
                            colour = texel;
                        } else {
                            if (texel != last_texel) {
                                last_texel = texel;
                                last_tinted = modulate(texel, flat);
                            }
                            colour = last_tinted;
                        }
                    }
                    if constexpr (M.blend == Blend::none) {
                        store(colour_row + x, colour);
                    } else if constexpr (M.smooth) {
                        // Shaded colours seldom repeat: the kept blend would only cost.
                        store(colour_row + x, blend_pixel(load(colour_row + x), colour, M.blend));
                    } else {
                        const Pixel dst = load(colour_row + x);
                        if (dst != last_dst || colour != last_src) {
                            last_dst = dst;
                            last_src = colour;
                            last_out = blend_pixel(dst, colour, M.blend);
                        }
                        store(colour_row + x, last_out);
                    }
                    if constexpr (M.depth_write) depth_row[x] = z;
                }
                if constexpr (M.depth_test || M.depth_write || M.perspective) at[kQz] += s.dx[kQz];
                if constexpr (M.smooth) {
                    at[kRg] += s.dx[kRg];
                    at[kBa] += s.dx[kBa];
                }
                if constexpr (M.textured) at[kUv] += s.dx[kUv];
            }
        }
        row[0] = next_row[0];
        row[1] = next_row[1];
        row[2] = next_row[2];
        span = next;
    }
}

using ScanFn = void (*)(Framebuffer&, const Setup&, const DrawState&);

// Index bits: smooth, textured, perspective, depth test, depth write, then the blend mode.
template <int I>
constexpr Mode mode_of() {
    return {(I & 1) != 0, (I & 2) != 0, (I & 4) != 0, (I & 8) != 0, (I & 16) != 0, static_cast<Blend>(I >> 5)};
}

template <int... I>
constexpr std::array<ScanFn, sizeof...(I)> make_scans(std::integer_sequence<int, I...>) {
    return {&scan<mode_of<I>()>...};
}

constexpr auto kScans = make_scans(std::make_integer_sequence<int, 32 * 3>{});

// Alpha (0) or add (1) blending.
template <int I>
constexpr Mode clear_mode_of() {
    return {false, true, false, false, false, I == 1 ? Blend::add : Blend::alpha, true};
}

template <int... I>
constexpr std::array<ScanFn, sizeof...(I)> make_clear_scans(std::integer_sequence<int, I...>) {
    return {&scan<clear_mode_of<I>()>...};
}

constexpr auto kClearScans = make_clear_scans(std::make_integer_sequence<int, 2>{});

ScanFn scan_for(const Mode& m) {
    if (m.skips_clear) {
        return kClearScans[m.blend == Blend::add ? 1 : 0];
    }
    const int index = (m.smooth ? 1 : 0) | (m.textured ? 2 : 0) | (m.perspective ? 4 : 0) | (m.depth_test ? 8 : 0) |
                      (m.depth_write ? 16 : 0) | static_cast<int>(m.blend) << 5;
    return kScans[static_cast<std::size_t>(index)];
}

}  // namespace

void rasterize_triangle(Framebuffer& fb, const RasterVertex& v0, const RasterVertex& v1, const RasterVertex& v2,
                        const DrawState& state) {
    if (state.texture && state.texture->empty()) return;
    Point p0{to_fixed(v0.x), to_fixed(v0.y)};
    Point p1{to_fixed(v1.x), to_fixed(v1.y)};
    Point p2{to_fixed(v2.x), to_fixed(v2.y)};
    i64 area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0) return;
    // With y down, positive area is clockwise as seen on screen.
    if (state.cull == Cull::clockwise && area > 0) return;
    if (state.cull == Cull::counter_clockwise && area < 0) return;
    const RasterVertex* a = &v0;
    const RasterVertex* b = &v1;
    const RasterVertex* c = &v2;
    if (area < 0) {
        std::swap(p1, p2);
        std::swap(b, c);
        area = -area;
    }

    const i64 min_x = std::min({p0.x, p1.x, p2.x}), max_x = std::max({p0.x, p1.x, p2.x});
    const i64 min_y = std::min({p0.y, p1.y, p2.y}), max_y = std::max({p0.y, p1.y, p2.y});
    // Pixels whose centre (px * kSub + kHalf) lies within the box.
    const i64 x0 = std::max<i64>(0, (min_x - kHalf + kSub - 1) >> kSubBits);
    const i64 x1 = std::min<i64>(fb.width() - 1, (max_x - kHalf) >> kSubBits);
    const i64 y0 = std::max<i64>(std::max(0, state.row_begin), (min_y - kHalf + kSub - 1) >> kSubBits);
    const i64 y1 = std::min<i64>(std::min(fb.height(), state.row_end) - 1, (max_y - kHalf) >> kSubBits);
    if (x0 > x1 || y0 > y1) return;
    // Interpolated depth never falls below the nearest vertex's by more than rounding far under
    // a float's step, so a triangle whose every vertex lies strictly behind the tiles fails the
    // depth test at each pixel.
    if (state.depth_test && state.coarse_depth) {
        DepthTiles& tiles = *state.coarse_depth;
        if (y0 >= tiles.row_begin() && y1 < tiles.row_end() &&
            tiles.hides(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1),
                        std::min({v0.z, v1.z, v2.z})))
            return;
    }

    const Point start{x0 * kSub + kHalf, y0 * kSub + kHalf};
    Setup s;
    s.x0 = static_cast<int>(x0);
    s.x1 = static_cast<int>(x1);
    s.y0 = static_cast<int>(y0);
    s.y1 = static_cast<int>(y1);
    s.e[0] = make_edge(p1, p2, start);
    s.e[1] = make_edge(p2, p0, start);
    s.e[2] = make_edge(p0, p1, start);
    s.inv_area = 1.0 / static_cast<double>(area);
    const bool textured = state.texture != nullptr;
    const bool smooth = !(a->color == b->color && a->color == c->color);
    const bool perspective = state.perspective_correct && (smooth || textured) && !(a->q == b->q && a->q == c->q);
    set_attributes(s, *a, *b, *c, perspective);

    // Upright pictures, flat-coloured, without depth: their clear runs are found along the texel rows.
    const bool skips_clear = textured && state.texture->clear_texels() && !perspective && !smooth &&
                             !state.depth_test && !state.depth_write && state.blend != Blend::none &&
                             s.dx[kUv][1] == 0.0;
    scan_for({smooth, textured, perspective, state.depth_test, state.depth_write, state.blend, skips_clear})(fb, s,
                                                                                                             state);
}

}  // namespace eng::detail
