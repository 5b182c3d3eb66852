#pragma once
// A picture on the GPU. Grounds repeat and read smaller copies far off (power-of-two sides, as
// WebGL 1 needs for both); other pictures are clamped at their edges and read as they are.
#include <utility>

#include "engine/backend/gl/gl.h"
#include "engine/render/image.h"

namespace eng {

class GlTexture {
public:
    enum class Kind { picture, ground };

    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    GlTexture(GlTexture&& o) noexcept
        : id_(std::exchange(o.id_, 0u)), width_(o.width_), height_(o.height_), repeats_(o.repeats_) {}
    GlTexture& operator=(GlTexture&& o) noexcept {
        if (this == &o) return *this;
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(o.id_, 0u);
        width_ = o.width_;
        height_ = o.height_;
        repeats_ = o.repeats_;
        return *this;
    }

    // The whole image, the texture remade when its size differs.
    void upload(const Image& image, Kind kind = Kind::picture);
    // Rows [first, end) of an image of the texture's size.
    void upload_rows(const Image& image, int first, int end);
    void bind(GLenum unit) const;
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool repeats() const { return repeats_; }

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
    bool repeats_ = false;
};

}  // namespace eng
