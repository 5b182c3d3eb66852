/*
 * Shows frames drawn in memory through an SDL renderer. present clears to black, uploads the frame
 * and then each layer into textures kept between calls, draws them in that order and flips. A
 * texture is remade only when its picture changes size, so a steady window costs one upload per
 * picture. SDL must be running for the whole life of a Window.
 */
#include "apps/pounce/desktop/window.h"

#include <stdexcept>

namespace pounce {

namespace {
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

Window::Window(const std::string& title, int width, int height, Uint32 flags) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | flags);
    if (!window_) fail("cannot open the window");
    // Pacing is ours (the game's target frame rate), so no vsync.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the window is released here.
        SDL_DestroyWindow(window_);
        fail("cannot draw in the window");
    }
}

Window::~Window() {
    if (frame_.texture) SDL_DestroyTexture(frame_.texture);
    for (const Texture& t : layers_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

eng::Screen Window::window_size() const {
    eng::Screen s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

eng::Screen Window::pixel_size() const {
    eng::Screen s;
    // Falls back to window units, which equal pixels unless the display is scaled.
    if (SDL_GetRendererOutputSize(renderer_, &s.width, &s.height) != 0) return window_size();
    return s;
}

bool Window::upload(Texture& t, const eng::Image& image, SDL_BlendMode blend) {
    if (image.empty()) return false;
    // The blend mode is set only when the texture is made. That holds because frame_ always asks
    // for none and layers_ always for blending.
    if (!t.texture || t.width != image.width() || t.height != image.height()) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        t = {};
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.width(),
                                      image.height());
        if (!t.texture) fail("cannot make a texture");
        t.width = image.width();
        t.height = image.height();
        SDL_SetTextureBlendMode(t.texture, blend);
    }
    // The pitch is in bytes, four to an RGBA pixel: a row 540 wide takes 2160.
    SDL_UpdateTexture(t.texture, nullptr, image.data(), image.width() * 4);
    return true;
}

void Window::draw(const Texture& t, int x, int y) {
    const SDL_Rect to{x, y, t.width, t.height};
    SDL_RenderCopy(renderer_, t.texture, nullptr, &to);
}

void Window::present(const eng::Image& frame, std::span<const eng::Layer> layers, ShakeOffset offset) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The frame is the whole picture: nothing beneath it shows through. Layers blend over it.
    if (upload(frame_, frame, SDL_BLENDMODE_NONE)) draw(frame_, offset.x, offset.y);
    // Grows but never shrinks: slot i keeps its texture while layer i is away and can use it
    // again. The destructor frees the slots.
    if (layers_.size() < layers.size()) layers_.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (upload(layers_[i], *layers[i].image, SDL_BLENDMODE_BLEND))
            draw(layers_[i], layers[i].x + offset.x, layers[i].y + offset.y);
    SDL_RenderPresent(renderer_);
}

}  // namespace pounce
