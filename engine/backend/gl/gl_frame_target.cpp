/*
 * Makes an offscreen framebuffer with a colour texture and, where wanted, a packed depth and
 * stencil buffer. bind does all the work: it reuses the target while the size holds, and otherwise
 * releases the old objects and builds new ones. The outcome is kept in complete_. The GL context
 * must be current for each call that reaches GL, the destructor included.
 */
#include "engine/backend/gl/gl_frame_target.h"

#include <cstring>

namespace eng {

namespace {

#ifdef __EMSCRIPTEN__
// WebGL's own names, which GLES2/gl2.h leaves out.
constexpr GLenum kDepthStencil = 0x84F9, kDepthStencilAttachment = 0x821A;
#else
// The name from the OES extension, which GLES2/gl2.h leaves out.
constexpr GLenum kDepth24Stencil8 = 0x88F0;

// False too when GL returns no extension string.
bool offered(const char* extension) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::strstr(all, extension);
}
#endif

}  // namespace

GlFrameTarget::~GlFrameTarget() { release(); }

void GlFrameTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (colour_) glDeleteTextures(1, &colour_);
    // Zeroed names let release run again without harm and make the next bind build afresh.
    framebuffer_ = depth_ = colour_ = 0;
    width_ = height_ = 0;
    complete_ = false;
}

bool GlFrameTarget::bind(int width, int height) {
    // Contents survive here, and a size that failed before fails again without another attempt.
    if (framebuffer_ && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return complete_;
    }
    release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Shown pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // ES 2 samples a texture whose sides are not powers of two only with clamped edges and no
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    if (!depth_wanted_) {
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        return complete_;
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // 24 bits of depth, as a window's, and 8 of stencil, which marks where a frame is drawn again.
#ifdef __EMSCRIPTEN__
    glRenderbufferStorage(GL_RENDERBUFFER, kDepthStencil, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, kDepthStencilAttachment, GL_RENDERBUFFER, depth_);
#else
    // complete_ is still false from release, so later binds of this size return false as well.
    if (!offered("GL_OES_packed_depth_stencil")) return false;
    glRenderbufferStorage(GL_RENDERBUFFER, kDepth24Stencil8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
#endif
    // Stays 0 when the framebuffer is incomplete, so one comparison covers both failures.
    GLint stencil = 0;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) glGetIntegerv(GL_STENCIL_BITS, &stencil);
    complete_ = stencil >= 8;
    return complete_;
}

}  // namespace eng
