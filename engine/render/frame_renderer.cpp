#include "engine/render/frame_renderer.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace eng {

FrameRenderer::FrameRenderer(Font* font, TextureLookup textures) : font_(font), textures_(std::move(textures)) {}

FrameRenderer::~FrameRenderer() = default;

const Image& FrameRenderer::render(const World& world) {
    const Screen& s = world.platform().screen;
    if (frame_.width() != s.width || frame_.height() != s.height) frame_ = Framebuffer(s.width, s.height);
    const Camera* cam = Camera::main(world);
    const Vec3 bg = cam ? cam->background : Vec3(0.0f);
    frame_.clear(Rgba8{static_cast<std::uint8_t>(bg.r * 255), static_cast<std::uint8_t>(bg.g * 255),
                       static_cast<std::uint8_t>(bg.b * 255), 255});
    return frame_.color();
}

}  // namespace eng
