/*
 * Copies images into a GL texture whose name is made on the first upload; the size kept from that
 * upload then decides whether later ones reuse the storage, and both uploads leave the texture
 * bound on whichever unit is active.
 */
#include "engine/backend/gl/gl_texture.h"

namespace eng {

namespace {

// Clearing the lowest set bit leaves zero only for a power of two: 8 & 7 is 0, but 6 & 5 is 4.
bool power_of_two(int v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

GlTexture::~GlTexture() {
    // The id is 0 when nothing was uploaded or a move took the texture.
    if (id_) glDeleteTextures(1, &id_);
}

void GlTexture::upload(const Image& image, Kind kind) {
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (width_ != image.width() || height_ != image.height())
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    width_ = image.width();
    height_ = image.height();
    // A 256x256 ground repeats; a 256x300 one is clamped.
    repeats_ = kind == Kind::ground && power_of_two(width_) && power_of_two(height_);
    // Made anew on each upload, or the smaller copies would still show the old pixels.
    if (repeats_) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The nearest smaller copy, as the software renderer picks one a row.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeats_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void GlTexture::upload_rows(const Image& image, int first, int end) {
    // Without matching storage the whole image goes up, as a picture.
    if (!id_ || image.width() != width_ || image.height() != height_) return upload(image);
    if (end <= first) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width_, end - first, GL_RGBA, GL_UNSIGNED_BYTE, image.row(first));
}

void GlTexture::bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace eng
