#pragma once
// A camera that only turns about its eye sees every point along the same ray as before, so its
// new frame is the old one moved by a plane-to-plane mapping of the screen. A kept background
// is redrawn that way while a camera shakes, instead of being laid afresh every frame.
#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/image.h"

namespace eng {

// Where a pixel of a frame seen through `to` was in the frame seen through `from` (both
// width x height, both perspective views from one eye): (x, y, 1) maps to (X w, Y w, w).
// Nothing for views that do not turn into each other (an orthographic one, say).
std::optional<glm::dmat3> turned_view(const glm::mat4& from, const glm::mat4& to, int width, int height);

// True when the mapping moves no corner of the frame by `tolerance` pixels or more.
bool holds_still(const glm::dmat3& map, int width, int height, double tolerance);

// Each pixel of `out` (the size of `picture`) is the pixel of `picture` nearest to where `map`
// takes its centre; places off the picture take its nearest edge. Rows first_row up to end_row.
void draw_turned(const Image& picture, const glm::dmat3& map, Image& out, int first_row = 0, int end_row = 1 << 30);

}  // namespace eng
