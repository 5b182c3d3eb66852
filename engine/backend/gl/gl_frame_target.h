#pragma once
// A frame kept on the GPU between frames: a colour texture and a depth buffer of their own, so
// the next frame draws only where it differs and then shows the whole as one picture.
#include "engine/backend/gl/gl.h"

namespace eng {

class GlFrameTarget {
public:
    // `depth`: a depth and stencil buffer beside the colour.
    explicit GlFrameTarget(bool depth) : depth_wanted_(depth) {}
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Binds the target, made afresh (its contents undefined) when its size differs. False when
    // the driver cannot draw into it or gives it no stencil buffer where one is wanted.
    bool bind(int width, int height);
    GLuint texture() const { return colour_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    GLuint colour_ = 0, depth_ = 0, framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    bool depth_wanted_, complete_ = false;
};

}  // namespace eng
