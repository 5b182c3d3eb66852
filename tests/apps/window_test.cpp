// The window's frames on its own surface (SDL's dummy video driver has no accelerated renderer),
// against what SDL's software renderer draws for the same frame, layers and shake.
#include "apps/pounce/desktop/window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

namespace {

struct Video {
    Video() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    bool ok;
};

eng::Image pattern(int w, int h, std::uint8_t alpha) {
    eng::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = {static_cast<std::uint8_t>(40 * x + 7), static_cast<std::uint8_t>(30 * y + 11),
                            static_cast<std::uint8_t>(90 + x * y), alpha};
    return img;
}

// The colours on a 32-bit surface, row by row (the window's has no alpha: its spare byte shows nothing).
std::vector<std::uint8_t> shown(const SDL_Surface* s) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b);
            out.insert(out.end(), {r, g, b});
        }
    return out;
}

// The picture as SDL's software renderer draws it: cleared black, the frame, the layers blended.
std::vector<std::uint8_t> drawn_by_renderer(const SDL_Surface* like, const eng::Image& frame,
                                            const std::vector<eng::Layer>& layers, pounce::ShakeOffset at) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, like->w, like->h, 32, like->format->format);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    auto copy = [&](const eng::Image& img, SDL_BlendMode blend, int x, int y) {
        SDL_Texture* t =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, img.width(), img.height());
        SDL_SetTextureBlendMode(t, blend);
        SDL_UpdateTexture(t, nullptr, img.data(), img.width() * 4);
        const SDL_Rect to{x, y, img.width(), img.height()};
        SDL_RenderCopy(r, t, nullptr, &to);
        SDL_RenderFlush(r);
        SDL_DestroyTexture(t);
    };
    copy(frame, SDL_BLENDMODE_NONE, at.x, at.y);
    for (const eng::Layer& l : layers) copy(*l.image, SDL_BLENDMODE_BLEND, l.x + at.x, l.y + at.y);
    std::vector<std::uint8_t> out = shown(target);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return out;
}

TEST(WindowOnSurface, ShowsWhatTheSoftwareRendererWouldDraw) {
    Video video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    pounce::Window window("test", 12, 10);
    ASSERT_TRUE(window.on_surface());
    const eng::Screen pixels = window.pixel_size();
    EXPECT_EQ(pixels.width, 12);
    EXPECT_EQ(pixels.height, 10);
    const eng::Image frame = pattern(8, 10, 255);
    const eng::Image banner = pattern(5, 3, 128);
    const eng::Image dot = pattern(2, 2, 30);
    const std::vector<eng::Layer> layers{{&banner, 1, 6}, {&dot, 6, 0}};
    // One after another on the same surface: what a shake bared before must not stay.
    const pounce::ShakeOffset shakes[] = {{2, 0}, {5, 3}, {-3, -2}, {2, 0}, {14, 12}};
    for (const pounce::ShakeOffset at : shakes) {
        window.present(frame, layers, at);
        const SDL_Surface* screen = SDL_GetWindowSurface(window.sdl_window());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shown(screen), drawn_by_renderer(screen, frame, layers, at)) << at.x << "," << at.y;
    }
}

// A window asked for OpenGL where none starts (SDL's dummy driver has none) draws in memory, and
// says why.
TEST(WindowWithoutGl, FallsBackToFramesInMemory) {
    Video video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    pounce::Window window("test", 12, 10, 0, true);
    EXPECT_FALSE(window.on_gl());
    EXPECT_TRUE(window.on_surface());
    EXPECT_NE(window.gl_problem().find("OpenGL"), std::string::npos) << window.gl_problem();
    const eng::Image frame = pattern(12, 10, 255);
    window.present(frame, {}, {0, 0});
    const std::vector<std::uint8_t> got = shown(SDL_GetWindowSurface(window.sdl_window()));
    EXPECT_EQ(got, drawn_by_renderer(SDL_GetWindowSurface(window.sdl_window()), frame, {}, {0, 0}));
}

}  // namespace
