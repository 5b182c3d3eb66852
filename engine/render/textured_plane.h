#pragma once
// Paints an opaque plane mesh with a texture that repeats every `tile` world units along world x
// and z, pixel by pixel through the screen-to-plane mapping. Anchored to the world, so planes
// with the same texture join without a seam; distant texels read from smaller copies, so a lawn
// seen at a slant stays calm instead of sparkling. Used for grounds, which the scene pass lays
// once and keeps, or draws with the other meshes while one of them reaches under the ground.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/framebuffer.h"
#include "engine/render/image.h"

namespace eng {

// An image and its halved copies, each level a box filter of the one before.
class MipChain {
public:
    // Rebuilt only when given another image.
    void use(const Image& image);
    int levels() const { return static_cast<int>(levels_.size()); }
    const Image& level(int i) const { return levels_[static_cast<std::size_t>(i)]; }

private:
    const Image* source_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Image> levels_;
};

struct TexturedPlane {
    glm::mat4 view_proj{1.0f};
    glm::mat3 linear{1.0f};  // the plane's rotation times scale; the mesh spans -5..5 in x and z
    Vec3 position{0.0f};
    float tile = 10.0f;
    Color tint;  // the plane's lit colour, multiplied into every texel
    float near_clip = 0.3f;
    friend bool operator==(const TexturedPlane&, const TexturedPlane&) = default;
};

// A plane's colours as painted, kept from frame to frame for a plane drawn among the meshes: a
// row is painted once, then only depth-tested again while the plane and its texture stay as they
// were (a crowd on a lawn, something reaching under it, still camera).
struct PlanePicture {
    Image colours;                      // alpha 0 where the plane is not
    std::vector<std::uint8_t> painted;  // a byte a row
    // Nothing painted, for a frame of this size.
    void forget(int width, int height);
};

// Rows first_row up to end_row only (clamped to the frame), so a frame can be laid in bands; each
// pixel comes out the same however the frame is banded. With `cover` (a byte a pixel, rows of the
// frame's width), pixels it marks are left as they are and those painted are marked: planes in
// front painted first leave nothing to paint twice. With `depth_tested`, a pixel is painted only
// where the plane lies nearer than the frame's depth, which it then takes: a plane that something
// reaches under is drawn among the meshes rather than under them all. With `kept` (of the
// frame's size), rows it holds painted are copied from it, and those painted now are kept in it.
void draw_textured_plane(Framebuffer& fb, const TexturedPlane& plane, const MipChain& texture, int first_row = 0,
                         int end_row = Framebuffer::kMaxSide, std::uint8_t* cover = nullptr, bool depth_tested = false,
                         PlanePicture* kept = nullptr);

}  // namespace eng
