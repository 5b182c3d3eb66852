#include "content/pictures/grounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace content {

namespace {

using eng::Image;
using eng::Rgba8;

// Tile side in pixels. Some painters multiply u and v by it to get pixel positions, which holds
// only for a Tile of this default side. Blade counts and lengths are fixed numbers, so another
// side also changes how dense the grass looks.
constexpr int kSide = 512;
constexpr float kPi = 3.14159265f;

// A fixed integer hash: the same tiles on every machine and every run.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so overflow here is harmless and intended.
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    // Multiplying carries bits only upwards; the shifts bring high bits back down, which matters
    // because unit() reads the low 24.
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    return h ^ (h >> 15);
}

// Keeps 24 bits, as many as a float holds exactly. Both ends can occur: 0xFFFFFF gives exactly 1,
// so code that turns the result into an index has to allow for it.
float unit(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / 16777215.0f; }

// A small seeded sequence for placing features.
struct Dice {
    // Each draw's hash is also the next state, so an extra draw changes every value after it.
    std::uint32_t state;
    float next() { return unit(state = hash(state, 0x9e37u, 17u)); }
    float in(float lo, float hi) { return lo + (hi - lo) * next(); }
};

// The slope is zero at 0 and 1, which hides the lattice lines where noise cells meet. 0.25 becomes
// about 0.16 and 0.5 stays 0.5.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise over a lattice of `cells` a side that wraps, so the tile repeats seamlessly; x, y in [0, 1).
float noise(float x, float y, int cells, std::uint32_t seed) {
    const float fx = x * static_cast<float>(cells), fy = y * static_cast<float>(cells);
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = smooth(fx - static_cast<float>(ix)), ty = smooth(fy - static_cast<float>(iy));
    // Lattice indices wrap, so the last cell blends into the first: with 4 cells and x at 0.95, fx
    // is 3.8 and the columns used are 3 and 4, which wraps to 0.
    auto at = [&](int i, int j) {
        return unit(hash(static_cast<std::uint32_t>((i % cells + cells) % cells),
                         static_cast<std::uint32_t>((j % cells + cells) % cells), seed));
    };
    const float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    // Blends along x on the upper and lower rows, then between the two rows along y.
    return (a + (b - a) * tx) * (1.0f - ty) + (c + (d - c) * tx) * ty;
}

// Octaves of noise in [0, 1], from `cells` across upwards.
float fbm(float x, float y, int cells, int octaves, std::uint32_t seed) {
    // Dividing by the weights actually used keeps the range at 0 to 1: three octaves sum to 0.875.
    // At least one octave is needed, or this divides zero by zero. Doubling `cells` keeps it
    // whole, so each octave still wraps.
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o, cells *= 2, weight *= 0.5f) {
        sum += weight * noise(x, y, cells, seed + static_cast<std::uint32_t>(o));
        total += weight;
    }
    return sum / total;
}

// Channels run on a 0 to 255 scale but may go beyond it while a colour is worked out; byte()
// clamps them.
struct Tone {
    float r, g, b;
};

Tone mix(Tone a, Tone b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Tone scaled(Tone a, float k) { return {a.r * k, a.g * k, a.b * k}; }

// Clamps before adding the half for rounding, so 255 becomes 255.5 and is cut to 255 instead of
// overflowing.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
Rgba8 pixel(Tone t) { return {byte(t.r), byte(t.g), byte(t.b), 255}; }

class Tile {
public:
    // Tones start at zero, which is black, so painters call paint() before adding strokes that
    // blend with what is there.
    explicit Tile(int side = kSide) : side_(side), tones_(static_cast<std::size_t>(side * side)) {}

    int side() const { return side_; }
    // Accepts positions off the tile on any side: on a 512 tile, x of -1 is column 511 and 512 is
    // column 0.
    Tone& at(int x, int y) { return tones_[static_cast<std::size_t>(wrap(y) * side_ + wrap(x))]; }

    // Every pixel from f(u, v), u and v in [0, 1).
    void paint(const std::function<Tone(float, float)>& f) {
        for (int y = 0; y < side_; ++y)
            for (int x = 0; x < side_; ++x)
                at(x, y) = f((static_cast<float>(x) + 0.5f) / static_cast<float>(side_),
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(side_));
    }

    // A stroke from a to b, `r` pixels wide each side, blended in by `alpha` with a soft edge;
    // it wraps around the tile's edges.
    void stroke(float ax, float ay, float bx, float by, float r, Tone colour, float alpha) {
        // The floor on the squared length avoids a division by zero when both ends coincide.
        const float dx = bx - ax, dy = by - ay, len2 = std::max(1e-6f, dx * dx + dy * dy);
        // The box to visit is left unwrapped and may leave the tile. Distances are measured in
        // these plain coordinates, and only at() wraps, so a stroke over an edge carries on at the
        // opposite one.
        const int x0 = static_cast<int>(std::floor(std::min(ax, bx) - r - 1)),
                  x1 = static_cast<int>(std::ceil(std::max(ax, bx) + r + 1));
        const int y0 = static_cast<int>(std::floor(std::min(ay, by) - r - 1)),
                  y1 = static_cast<int>(std::ceil(std::max(ay, by) + r + 1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f - ax, py = static_cast<float>(y) + 0.5f - ay;
                // How far along the stroke the nearest point lies, held to 0 to 1 so that pixels
                // beyond an end measure to that end.
                const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
                const float d = std::hypot(px - t * dx, py - t * dy);
                // Blades thin towards their tip.
                const float width = r * (1.0f - 0.6f * t);
                // The edge fades over one pixel: with width 1.5, a distance of 1 or less is
                // covered fully, 1.5 by half and 2 not at all.
                const float cover = std::clamp(width + 0.5f - d, 0.0f, 1.0f) * alpha;
                if (cover > 0.0f) at(x, y) = mix(at(x, y), colour, cover);
            }
    }

    void disc(float cx, float cy, float r, Tone colour, float alpha) {
        stroke(cx, cy, cx + 0.01f, cy, r, colour, alpha);
    }

    Image image() const {
        Image out(side_, side_);
        for (int y = 0; y < side_; ++y)
            for (int x = 0; x < side_; ++x) out.at(x, y) = pixel(tones_[static_cast<std::size_t>(y * side_ + x)]);
        return out;
    }

private:
    // C++ keeps the sign of the dividend in %, so the side is added and the remainder taken again:
    // -3 gives 509 on a 512 tile.
    int wrap(int v) const { return ((v % side_) + side_) % side_; }
    int side_;
    std::vector<Tone> tones_;
};

// Short blades in many greens over a mottled base.
void blades(Tile& t, int count, Tone light, Tone dark, std::uint32_t seed, float length = 16.0f) {
    Dice dice{seed};
    const float s = static_cast<float>(t.side());
    for (int i = 0; i < count; ++i) {
        const float x = dice.in(0, s), y = dice.in(0, s);
        // Half to full `length`, so the default of 16 gives blades of 8 to 16 pixels pointing any
        // way.
        const float angle = dice.in(0, 2 * kPi), len = dice.in(0.5f, 1.0f) * length;
        // One draw sets all three channels, which keeps each blade on the line between the two
        // given colours.
        const Tone c = mix(dark, light, dice.next());
        t.stroke(x, y, x + std::cos(angle) * len, y + std::sin(angle) * len, dice.in(0.9f, 1.6f), c,
                 dice.in(0.55f, 0.9f));
    }
}

Image grass(Tone base, Tone light, Tone dark, std::uint32_t seed) {
    Tile t;
    t.paint([&](float u, float v) {
        // The four octaves use seed to seed + 3; the fine noise at + 5 and the blades at + 11 stay
        // clear of them.
        const float patches = fbm(u, v, 4, 4, seed);
        // Brightness runs from 0.86 to 1.14 of the base. The 256 cell lattice has a point every
        // two pixels, which gives a fine roughness.
        return scaled(base, 0.86f + 0.2f * patches + 0.08f * noise(u, v, 256, seed + 5));
    });
    blades(t, 5200, light, dark, seed + 11);
    return t.image();
}

// Planks along v, each its own tone, with grain, ends and a dark gap between them.
Image wooden_floor() {
    Tile t;
    constexpr int kPlanks = 8;
    const Tone oak{196, 150, 102};
    t.paint([&](float u, float v) {
        const int plank = std::min(kPlanks - 1, static_cast<int>(u * kPlanks));
        const float across = u * kPlanks - static_cast<float>(plank);
        // Plank ends fall at a different place along each plank.
        const float end = unit(hash(static_cast<std::uint32_t>(plank), 1, 71));
        const float along = std::fmod(v + end, 1.0f);
        const int piece = along < 0.5f ? 0 : 1;
        const float tone = unit(hash(static_cast<std::uint32_t>(plank), static_cast<std::uint32_t>(piece), 72));
        const float warp = fbm(u, v, 8, 3, 73) * 6.0f;
        const float grain = 0.5f + 0.5f * std::sin((across * 9.0f + warp) * 2.0f * kPi);
        Tone c = scaled(oak, 0.86f + 0.16f * tone);
        c = scaled(c, 0.94f + 0.08f * grain);
        c = scaled(c, 0.95f + 0.1f * noise(u, v, 128, 74));
        const float seam = std::min(across, 1.0f - across) * (static_cast<float>(kSide) / kPlanks);
        const float joint = std::min(along, std::fmod(along + 0.5f, 1.0f)) * kSide;
        if (seam < 1.5f)
            c = scaled(c, 0.55f);
        else if (std::abs(along - 0.5f) * kSide < 1.2f || joint < 1.2f)
            c = scaled(c, 0.7f);
        return c;
    });
    return t.image();
}

// Deep water with soft ripples and the bright net of caustics. What the caustics sway over is
// painted once; each of the water's frames only lays its net on top.
struct WaterFields {
    std::vector<Tone> water;
    std::vector<float> across, along;  // the two warped wave fields whose crests cross
};

const WaterFields& water_fields() {
    static const WaterFields f = [] {
        WaterFields w;
        const Tone deep{30, 84, 140}, shallow{52, 118, 170};
        const auto n = static_cast<std::size_t>(kSide * kSide);
        w.water.resize(n);
        w.across.resize(n);
        w.along.resize(n);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(kSide);
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(kSide);
                const float depth = fbm(u, v, 3, 3, 91);
                Tone c = mix(deep, shallow, depth);
                const float ripple = 0.5f + 0.5f * std::sin((v * 24.0f + fbm(u, v, 4, 3, 92) * 5.0f) * 2.0f * kPi);
                const float glint =
                    unit(hash(static_cast<std::uint32_t>(u * kSide), static_cast<std::uint32_t>(v * kSide), 95));
                const auto i = static_cast<std::size_t>(y * kSide + x);
                w.water[i] = scaled(c, 0.9f + 0.14f * ripple + 0.1f * glint);
                w.across[i] = u * 7.0f + fbm(u, v, 5, 3, 93) * 2.0f;
                w.along[i] = v * 7.0f + fbm(u, v, 5, 3, 94) * 2.0f;
            }
        return w;
    }();
    return f;
}

Image water(int frame) {
    const WaterFields& f = water_fields();
    const Tone light{120, 190, 225};
    // The two fields sway a quarter turn apart, so their crossings wander in slow loops.
    const float turn = 2.0f * kPi * static_cast<float>(frame) / static_cast<float>(kWaterFrames);
    const float sway_across = 0.1f * std::sin(turn), sway_along = 0.1f * (1.0f - std::cos(turn));
    Image out(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const auto i = static_cast<std::size_t>(y * kSide + x);
            const float a = std::abs(std::sin((f.across[i] + sway_across) * kPi));
            const float b = std::abs(std::sin((f.along[i] + sway_along) * kPi));
            const float net = std::pow(std::max(0.0f, 1.0f - std::min(a, b) * 4.0f), 2.0f);
            out.at(x, y) = pixel(mix(f.water[i], light, 0.5f * net));
        }
    return out;
}

Image meadow() {
    Tile t;
    // A deeper green than the lawn's, so that a white wing shines against it even to a cat.
    const Tone base{100, 145, 66};
    t.paint([&](float u, float v) { return scaled(base, 0.9f + 0.2f * fbm(u, v, 4, 4, 51)); });
    blades(t, 4200, {126, 170, 78}, {66, 106, 45}, 52, 14.0f);
    // Small flowers, pale so the butterflies stay the brightest things on the field.
    const Tone petals[] = {{245, 245, 235}, {245, 225, 120}, {235, 185, 210}, {200, 185, 240}};
    Dice dice{53};
    for (int i = 0; i < 70; ++i) {
        const float x = dice.in(0, kSide), y = dice.in(0, kSide), r = dice.in(3.0f, 5.0f);
        const Tone petal = petals[static_cast<int>(dice.next() * 3.99f)];
        const float turn = dice.in(0, 2 * kPi);
        for (int p = 0; p < 5; ++p) {
            const float a = turn + static_cast<float>(p) * 2.0f * kPi / 5.0f;
            t.disc(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.62f, petal, 0.9f);
        }
        t.disc(x, y, r * 0.45f, {240, 190, 50}, 1.0f);
    }
    return t.image();
}

// A light kitchen counter: large tiles, thin grout, a faint speckle.
Image counter() {
    Tile t;
    const Tone tile{228, 222, 208}, grout{176, 168, 156};
    constexpr int kTiles = 4;
    t.paint([&](float u, float v) {
        const int i = static_cast<int>(u * kTiles), j = static_cast<int>(v * kTiles);
        Tone c =
            scaled(tile, 0.96f + 0.05f * unit(hash(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), 31)));
        c = scaled(c, 0.95f + 0.08f * fbm(u, v, 8, 3, 32));
        const float speck =
            unit(hash(static_cast<std::uint32_t>(u * kSide), static_cast<std::uint32_t>(v * kSide), 33));
        if (speck > 0.93f) c = scaled(c, 0.86f);
        const float fu = u * kTiles - static_cast<float>(i), fv = v * kTiles - static_cast<float>(j);
        const float edge = std::min({fu, 1.0f - fu, fv, 1.0f - fv}) * (static_cast<float>(kSide) / kTiles);
        if (edge < 2.0f) return grout;
        if (edge < 3.5f) return mix(c, grout, 0.4f);
        return c;
    });
    return t.image();
}

// The bird's lawn: finer blades, clover and darker patches, seen at a slant.
Image lawn() {
    Tile t;
    const Tone base{104, 160, 80};
    t.paint([&](float u, float v) {
        const float patches = fbm(u, v, 3, 4, 61);
        const float clover = fbm(u, v, 6, 2, 62);
        Tone c = scaled(base, 0.84f + 0.3f * patches);
        // A plain threshold gives the clover patches a definite edge, unlike the gradual change in
        // brightness around them.
        if (clover > 0.62f) c = mix(c, {80, 140, 70}, 0.5f);
        return c;
    });
    // More and shorter blades than the other grounds use, for a finer texture.
    blades(t, 6500, {150, 200, 105}, {60, 110, 50}, 63, 12.0f);
    return t.image();
}

// The scare play's yard under a full moon: grass in cool blue-greens, bright enough to read,
// with dewy blades that catch the light.
Image yard() {
    Tile t;
    const Tone base{96, 128, 124};
    t.paint([&](float u, float v) {
        const float patches = fbm(u, v, 4, 4, 81);
        return scaled(base, 0.84f + 0.3f * patches + 0.06f * noise(u, v, 256, 84));
    });
    blades(t, 5200, {150, 178, 176}, {62, 88, 90}, 82, 14.0f);
    return t.image();
}

const std::map<std::string, std::function<Image()>>& painters() {
    static const std::map<std::string, std::function<Image()>> p = {
        {"ground_grass",
         [] {
             return grass({84, 138, 62}, {132, 190, 92}, {46, 92, 36}, 21);
         }},
        {"ground_dry_grass",
         [] {
             return grass({150, 138, 84}, {190, 176, 112}, {112, 100, 60}, 41);
         }},
        {"ground_wood", wooden_floor},
        {"ground_water", [] { return water(0); }},
        {"ground_meadow", meadow},
        {"ground_counter", counter},
        {"ground_lawn", lawn},
        {"ground_yard", yard},
    };
    return p;
}

}  // namespace

// Names come out in alphabetical order, the map's own, and not in the order of the table.
std::vector<std::string> ground_names() {
    std::vector<std::string> names;
    for (const auto& [name, painter] : painters()) names.push_back(name);
    return names;
}

eng::Image draw_ground(const std::string& name) {
    const auto it = painters().find(name);
    if (it != painters().end()) return it->second();
    for (int frame = 1; frame < kWaterFrames; ++frame)
        if (name == water_frame(frame)) return water(frame);
    return eng::Image();
}

std::string water_frame(int frame) {
    const int f = (frame % kWaterFrames + kWaterFrames) % kWaterFrames;
    return f == 0 ? "ground_water" : "ground_water~" + std::to_string(f);
}

}  // namespace content
