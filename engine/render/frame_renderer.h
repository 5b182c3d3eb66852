#pragma once
// Draws a world as its main camera sees it, then its UI on top, into an RGBA frame in memory.
// The same deterministic software path serves the window and the simulator's screenshots.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/framebuffer.h"
#include "engine/render/image.h"

namespace eng {

class Font;
class World;

class FrameRenderer {
public:
    // Pictures by resource name (UI textures, material textures); null for an unknown name.
    using TextureLookup = std::function<const Image*(const std::string&)>;

    // `font` may be null: labels are then not drawn.
    explicit FrameRenderer(Font* font = nullptr, TextureLookup textures = {});
    ~FrameRenderer();

    // A frame of the world's screen size.
    const Image& render(const World& world);

private:
    Font* font_;
    TextureLookup textures_;
    Framebuffer frame_;
};

}  // namespace eng
