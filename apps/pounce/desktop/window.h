#pragma once
// The game's window. With an OpenGL ES 2 context the GPU renderer draws straight into it. Otherwise
// frames drawn in memory go up through SDL's renderer as a streaming texture (accelerated where
// the machine has it), or, where the software renderer would be used (no accelerated one, or
// SDL_RENDER_DRIVER=software), straight onto the window's own surface: the software renderer
// would copy each frame into its texture first.
#include <SDL.h>

#include <span>
#include <string>
#include <vector>

#include "apps/pounce/desktop/frame_shake.h"
#include "engine/backend/gl/gl_renderer.h"
#include "engine/device/screen.h"
#include "engine/render/image.h"
#include "engine/render/layer.h"

namespace pounce {

class Window {
public:
    // Resizable, `width` x `height` window units, with `flags` added to SDL's window flags; with
    // `gl`, an OpenGL ES 2 context where one starts (`gl_problem` says why where none does).
    // Throws std::runtime_error when SDL cannot make the window.
    Window(const std::string& title, int width, int height, Uint32 flags = 0, bool gl = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in SDL's window units, which mouse events use.
    eng::Screen window_size() const;
    // The size in pixels of what the renderer draws: the game's screen.
    eng::Screen pixel_size() const;
    // Shows the frame with the layers over it, its top left corner at `offset`, black around.
    void present(const eng::Image& frame, std::span<const eng::Layer> layers, ShakeOffset offset);
    // True when frames go onto the window's surface rather than through a renderer.
    bool on_surface() const { return !renderer_ && !gl_; }
    // True when the window has its OpenGL ES context, current on this thread.
    bool on_gl() const { return gl_ != nullptr; }
    // Why the window has no OpenGL ES context, where it has none.
    const std::string& gl_problem() const { return gl_problem_; }
    // Gives up the context (the GPU renderer did not start, for `why`): frames drawn in memory from now on.
    void drop_gl(const std::string& why);
    // Draws the world with the GPU renderer, the frame's top left corner at `offset`, black around.
    void present(eng::GlRenderer& gl, const eng::World& world, std::span<const eng::Layer> layers, ShakeOffset offset);
    SDL_Window* sdl_window() const { return window_; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The window with an OpenGL ES 2 context, or false (the window gone) where none starts.
    bool open_with_gl(const std::string& title, int width, int height, Uint32 flags);
    // SDL's renderer for frames drawn in memory, or the window's surface where there is none.
    void start_renderer();
    // Uploads the image into the texture, remade when the size changes; false for an empty image.
    bool upload(Texture& t, const eng::Image& image, SDL_BlendMode blend);
    void draw(const Texture& t, int x, int y);
    void present_on_surface(const eng::Image& frame, std::span<const eng::Layer> layers, ShakeOffset offset);
    // Blits the image onto the window's surface at (x, y) through `picture`, the image seen by SDL
    // as a surface without a copy of its pixels, remade when they move or resize.
    static void blit(SDL_Surface*& picture, const eng::Image& image, SDL_BlendMode blend, SDL_Surface* screen, int x,
                     int y);

    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    std::string gl_problem_;
    // Null where frames go onto the window's surface.
    SDL_Renderer* renderer_ = nullptr;
    Texture frame_;
    std::vector<Texture> layers_;
    SDL_Surface* frame_picture_ = nullptr;
    std::vector<SDL_Surface*> layer_pictures_;
};

}  // namespace pounce
