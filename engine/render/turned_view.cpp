#include "engine/render/turned_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// The clip x, y and w of a direction from the eye: the part of a view that a turn changes.
glm::dmat3 ray_part(const glm::mat4& view_proj) {
    glm::dmat3 m;
    for (int col = 0; col < 3; ++col) {
        m[col][0] = view_proj[col][0];
        m[col][1] = view_proj[col][1];
        m[col][2] = view_proj[col][3];
    }
    return m;
}

// Clip (x, y, w) to screen (px w, py w, w), pixel corners at whole numbers.
glm::dmat3 to_screen(int width, int height) {
    const double hw = 0.5 * width, hh = 0.5 * height;
    return glm::dmat3(hw, 0.0, 0.0, 0.0, -hh, 0.0, hw, hh, 1.0);
}

glm::dvec2 apply(const glm::dmat3& map, double x, double y) {
    const glm::dvec3 q = map * glm::dvec3(x, y, 1.0);
    return {q.x / q.z, q.y / q.z};
}

}  // namespace

std::optional<glm::dmat3> turned_view(const glm::mat4& from, const glm::mat4& to, int width, int height) {
    // An orthographic view has no eye: its w row ignores direction.
    const glm::dmat3 a_from = ray_part(from), a_to = ray_part(to);
    if (std::abs(glm::determinant(a_from)) < 1e-12 || std::abs(glm::determinant(a_to)) < 1e-12) return std::nullopt;
    const glm::dmat3 screen = to_screen(width, height);
    return screen * a_from * glm::inverse(a_to) * glm::inverse(screen);
}

bool holds_still(const glm::dmat3& map, int width, int height, double tolerance) {
    const double w = width, h = height;
    for (const glm::dvec2 c : {glm::dvec2(0, 0), glm::dvec2(w, 0), glm::dvec2(0, h), glm::dvec2(w, h)}) {
        const glm::dvec2 p = apply(map, c.x, c.y);
        if (!(std::abs(p.x - c.x) < tolerance && std::abs(p.y - c.y) < tolerance)) return false;
    }
    return true;
}

void draw_turned(const Image& picture, const glm::dmat3& map, Image& out, int first_row, int end_row) {
    const int width = picture.width(), height = picture.height();
    // Exact places every kSpan pixels, fixed-point steps between: a shake's turn bends the
    // mapping far less than a pixel over a span.
    constexpr int kSpan = 32;
    constexpr double kOne = 65536.0;
    // Clamped first: a place far off the picture only ever reads its edge.
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::floor(std::clamp(v, -1e6, 1e6) * kOne)); };
    const std::int64_t max_x = static_cast<std::int64_t>(width) << 16, max_y = static_cast<std::int64_t>(height) << 16;
    for (int y = std::max(0, first_row); y < std::min(height, end_row); ++y) {
        Rgba8* row = out.row(y);
        const double py = y + 0.5;
        for (int x0 = 0; x0 < width; x0 += kSpan) {
            const int x1 = std::min(width, x0 + kSpan), n = x1 - x0;
            const glm::dvec2 a = apply(map, x0 + 0.5, py), b = apply(map, x1 + 0.5, py);
            std::int64_t fx = fixed(a.x), fy = fixed(a.y);
            const std::int64_t dx = (fixed(b.x) - fx) / n, dy = (fixed(b.y) - fy) / n;
            const std::int64_t last_x = fx + dx * (n - 1), last_y = fy + dy * (n - 1);
            if (std::min(fx, last_x) >= 0 && std::max(fx, last_x) < max_x && std::min(fy, last_y) >= 0 &&
                std::max(fy, last_y) < max_y) {
                for (int x = x0; x < x1; ++x, fx += dx, fy += dy)
                    row[x] = picture.at(static_cast<int>(fx >> 16), static_cast<int>(fy >> 16));
                continue;
            }
            for (int x = x0; x < x1; ++x, fx += dx, fy += dy)
                row[x] = picture.at(static_cast<int>(std::clamp<std::int64_t>(fx >> 16, 0, width - 1)),
                                    static_cast<int>(std::clamp<std::int64_t>(fy >> 16, 0, height - 1)));
        }
    }
}

}  // namespace eng
