#pragma once
// Drawing pictures in code: shapes given by signed distance (negative inside), filled with
// antialiased edges. Shapes are placed in design units, 0..100 across a square box that each
// picture sets; y runs down.
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace content {

// The distances of a row of points at once, so a picture costs one indirect call a row and a
// shape, not one a pixel.
using RowDistance = std::function<void(std::span<const eng::Vec2> points, std::span<float> out)>;

struct Shape {
    RowDistance distance;
    eng::Vec2 lo, hi;  // bounding box, design units
};

// A shape from the distance of one point, inlined in the row's loop.
template <class F>
Shape pointwise(F distance, eng::Vec2 lo, eng::Vec2 hi) {
    return {[distance](std::span<const eng::Vec2> points, std::span<float> out) {
                for (std::size_t i = 0; i < points.size(); ++i) out[i] = distance(points[i]);
            },
            lo, hi};
}

// A shape from another's distance: `change(point, distance)` gives the new one.
template <class F>
Shape reshape(Shape s, F change, eng::Vec2 lo, eng::Vec2 hi) {
    return {[d = std::move(s.distance), change](std::span<const eng::Vec2> points, std::span<float> out) {
                d(points, out);
                for (std::size_t i = 0; i < points.size(); ++i) out[i] = change(points[i], out[i]);
            },
            lo, hi};
}

Shape circle(eng::Vec2 c, float r);
Shape ellipse(eng::Vec2 c, float rx, float ry, float degrees = 0.0f);
Shape box(eng::Vec2 c, eng::Vec2 half, float rounding = 0.0f, float degrees = 0.0f);
// A stroke from a to b, r wide on each side, with round ends.
Shape capsule(eng::Vec2 a, eng::Vec2 b, float r);
Shape polygon(std::vector<eng::Vec2> points);
// A stroke along a circle's arc from a0 to a1 degrees (0 = +x, 90 = down), w wide.
Shape arc(eng::Vec2 c, float r, float w, float a0, float a1);
Shape ring(eng::Vec2 c, float r, float w);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
// Where both shapes are.
Shape intersect(Shape a, Shape b);
Shape grow(Shape s, float by);
// The shape's edge as a line w wide.
Shape stroke(Shape s, float w);

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // Design units 0..100 span `size` pixels from (x, y).
    void set_box(float x, float y, float size);
    // The largest square box centred in the picture, `margin` of it left free on each side.
    void centre_box(float margin = 0.0f);

    void fill(const Shape& s, eng::Rgba8 colour);
    // Filled, with an outline `width` design units wide around it.
    void outlined(const Shape& s, eng::Rgba8 colour, eng::Rgba8 line, float width = 3.0f);

    eng::Image take() { return std::move(image_); }

private:
    eng::Image image_;
    float x_ = 0.0f, y_ = 0.0f, scale_ = 1.0f;
};

}  // namespace content
