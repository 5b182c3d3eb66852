/*
 * Opens an SDL window and shows frames in it in one of three ways: through an OpenGL ES context
 * (gl_ set), through an SDL renderer with textures (renderer_ set), or, with neither, by blitting
 * onto the window's own surface. The constructor picks the way, and drop_gl() can later move from
 * the first to one of the others, never back. Textures and surfaces are kept from frame to frame,
 * one for the frame and one for each layer position.
 */
#include "apps/pounce/desktop/window.h"

#include <stdexcept>

#include "apps/pounce/desktop/uncovered.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"

namespace pounce {

namespace {
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool software_asked() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}
}  // namespace

// The attributes must be set before the window is made, since SDL chooses the window's pixel
// format from them. On failure no window is left behind, so the constructor can open a plain one.
bool Window::open_with_gl(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The GPU renderer draws into a frame of its own, depth included, and shows it as one picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL | flags);
    if (window_) gl_ = SDL_GL_CreateContext(window_);
    if (gl_) {
        // Pacing is ours (the game's target frame rate), so no vsync.
        SDL_GL_SetSwapInterval(0);
        return true;
    }
    // Read before the cleanup below, whose own SDL calls could replace the message.
    gl_problem_ = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    // Otherwise an SDL renderer started later on OpenGL would inherit the request for an ES 2.0
    // context.
    SDL_GL_ResetAttributes();
    return false;
}

Window::Window(const std::string& title, int width, int height, Uint32 flags, bool gl) {
    if (gl && open_with_gl(title, width, height, flags)) return;
    if (!gl) gl_problem_ = "OpenGL not asked for";
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | flags);
    if (!window_) fail("cannot open the window");
    start_renderer();
}

// Tries an accelerated SDL renderer unless the software driver is asked for, then falls back to
// the window surface, which is fetched here to find out at once whether it works.
void Window::start_renderer() {
    // Flat pictures need no depth buffer, which SDL asks OpenGL for unless told (2 MB in a
    // software GL driver).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Pacing is ours (the game's target frame rate), so no vsync.
    if (!software_asked()) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_ && !SDL_GetWindowSurface(window_)) {
        SDL_DestroyWindow(window_);
        // Cleared because, when drop_gl() led here, the Window is already constructed and its
        // destructor will still run.
        window_ = nullptr;
        fail("cannot draw in the window");
    }
}

// Keeps the same window and changes only how it is drawn in. Whatever was made in the context is
// unusable afterwards, so this belongs before a GlRenderer is in use.
void Window::drop_gl(const std::string& why) {
    if (!gl_) return;
    SDL_GL_DeleteContext(gl_);
    gl_ = nullptr;
    gl_problem_ = why;
    SDL_GL_ResetAttributes();
    start_renderer();
}

// Textures belong to the renderer and the renderer to the window, so they go in that order. The
// surfaces only wrap pixels owned by the images, and freeing them leaves those pixels alone.
Window::~Window() {
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (frame_.texture) SDL_DestroyTexture(frame_.texture);
    for (const Texture& t : layers_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    SDL_FreeSurface(frame_picture_);
    for (SDL_Surface* p : layer_pictures_) SDL_FreeSurface(p);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

eng::Screen Window::window_size() const {
    eng::Screen s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

// On a high-density display this can exceed window_size(): at a scale of 2, a 540x960 window has
// 1080x1920 pixels. Each way of drawing has its own call to ask.
eng::Screen Window::pixel_size() const {
    eng::Screen s;
    if (gl_)
        SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    else if (!renderer_)
        SDL_GetWindowSizeInPixels(window_, &s.width, &s.height);
    else if (SDL_GetRendererOutputSize(renderer_, &s.width, &s.height) != 0)
        return window_size();
    return s;
}

// Makes a new texture only when the image's size changes, but copies the pixels on every call. The
// blend mode is set only at creation, so a given Texture must be used with one mode throughout.
// False means an empty image, with nothing to draw.
bool Window::upload(Texture& t, const eng::Image& image, SDL_BlendMode blend) {
    if (image.empty()) return false;
    if (!t.texture || t.width != image.width() || t.height != image.height()) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        // Forgets the destroyed texture first, so that a failure below leaves no stale pointer for
        // the destructor.
        t = {};
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.width(),
                                      image.height());
        if (!t.texture) fail("cannot make a texture");
        t.width = image.width();
        t.height = image.height();
        SDL_SetTextureBlendMode(t.texture, blend);
    }
    SDL_UpdateTexture(t.texture, nullptr, image.data(), image.width() * 4);
    return true;
}

void Window::draw(const Texture& t, int x, int y) {
    const SDL_Rect to{x, y, t.width, t.height};
    SDL_RenderCopy(renderer_, t.texture, nullptr, &to);
}

// Wraps the image's own pixels rather than copying them, so new contents in the same buffer show
// without a new surface. The wrapper is remade when the buffer's address or the size differs.
void Window::blit(SDL_Surface*& picture, const eng::Image& image, SDL_BlendMode blend, SDL_Surface* screen, int x,
                  int y) {
    if (image.empty()) return;
    if (!picture || picture->pixels != image.data() || picture->w != image.width() || picture->h != image.height()) {
        SDL_FreeSurface(picture);
        // SDL only reads the pixels: it blits from the surface, never onto it.
        picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<eng::Rgba8*>(image.data()), image.width(),
                                                     image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (!picture) fail("cannot show a picture");
        SDL_SetSurfaceBlendMode(picture, blend);
    }
    SDL_Rect to{x, y, image.width(), image.height()};
    SDL_BlitSurface(picture, nullptr, screen, &to);
}

void Window::present_on_surface(const eng::Image& frame, std::span<const eng::Layer> layers, ShakeOffset offset) {
    // SDL makes the surface afresh when the window's size changes.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    const SDL_Rect covered{offset.x, offset.y, frame.width(), frame.height()};
    // Bars are filled before the frame is blitted; the two never overlap, so no pixel is painted
    // black and then covered.
    for (const SDL_Rect& bar : uncovered(screen->w, screen->h, covered)) SDL_FillRect(screen, &bar, black);
    blit(frame_picture_, frame, SDL_BLENDMODE_NONE, screen, offset.x, offset.y);
    // Grows but never shrinks: slots beyond the current layers keep their surfaces for when those
    // layers return.
    if (layer_pictures_.size() < layers.size()) layer_pictures_.resize(layers.size(), nullptr);
    for (std::size_t i = 0; i < layers.size(); ++i)
        blit(layer_pictures_[i], *layers[i].image, SDL_BLENDMODE_BLEND, screen, layers[i].x + offset.x,
             layers[i].y + offset.y);
    SDL_UpdateWindowSurface(window_);
}

void Window::present(const eng::Image& frame, std::span<const eng::Layer> layers, ShakeOffset offset) {
    if (!renderer_) return present_on_surface(frame, layers, offset);
    // Clears the whole target, since SDL does not promise that the last frame's contents survive
    // SDL_RenderPresent.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The frame is the whole picture: nothing beneath it shows through. Layers blend over it.
    if (upload(frame_, frame, SDL_BLENDMODE_NONE)) draw(frame_, offset.x, offset.y);
    if (layers_.size() < layers.size()) layers_.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (upload(layers_[i], *layers[i].image, SDL_BLENDMODE_BLEND))
            draw(layers_[i], layers[i].x + offset.x, layers[i].y + offset.y);
    SDL_RenderPresent(renderer_);
}

void Window::present(eng::GlRenderer& gl, const eng::World& world, std::span<const eng::Layer> layers,
                     ShakeOffset offset) {
    const eng::Screen surface = pixel_size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, surface.width, surface.height);
    // Black only where the frame leaves the window bare: clearing what the frame covers anyway
    // costs a whole window of pixels in a GL drawn in software.
    const eng::Screen frame = world.platform().screen;
    // glClear ignores the viewport but obeys the scissor box, which is what confines it to each
    // bar.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    for (const SDL_Rect& bar :
         uncovered(surface.width, surface.height, {offset.x, offset.y, frame.width, frame.height})) {
        // GL counts rows up from the bottom of the window.
        glScissor(bar.x, surface.height - bar.y - bar.h, bar.w, bar.h);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Turned off again, or the last bar's box would clip the frame drawn next.
    glDisable(GL_SCISSOR_TEST);
    // Passes the frame's bottom edge counted from the window's bottom: a surface 1000 high with a
    // 960 frame at offset 10 gives 30.
    gl.draw(world, offset.x, surface.height - offset.y - frame.height, layers);
    SDL_GL_SwapWindow(window_);
}

}  // namespace pounce
