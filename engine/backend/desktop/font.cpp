#include "engine/backend/desktop/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/render/line_break.h"

namespace eng {

namespace {

// Sizes are in pixels: at SDL_ttf's 72 dpi one point is one pixel.
constexpr int kOpenSize = 16;

Image to_image(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) throw std::runtime_error(std::string("Font: ") + SDL_GetError());
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        Rgba8* dst = image.row(y);
        // Only coverage matters; white keeps tinting a plain multiply.
        for (int x = 0; x < rgba->w; ++x) dst[x] = {255, 255, 255, src[4 * x + 3]};
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

struct Font::Impl {
    struct Entry {
        std::shared_ptr<const Image> image;
        std::uint64_t last_use = 0;
    };

    TTF_Font* font = nullptr;
    int size = kOpenSize;
    std::size_t capacity = 0;
    std::uint64_t uses = 0;
    std::map<std::tuple<std::string, int, int>, Entry> cache;

    Image draw(const std::string& text, int pixel_size, int wrap_width) {
        if (pixel_size != size) {
            if (TTF_SetFontSize(font, pixel_size) != 0)
                throw std::runtime_error(std::string("Font: ") + TTF_GetError());
            size = pixel_size;
        }
        if (text.empty()) return Image(0, TTF_FontHeight(font));
        // SDL_ttf's own wrapping breaks CJK text anywhere; the lines come broken by their script's rules.
        const std::string lines = wrap_width > 0 ? wrap_text(text, static_cast<float>(wrap_width),
                                                             [this](std::string_view piece) {
                                                                 int w = 0, h = 0;
                                                                 TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h);
                                                                 return static_cast<float>(w);
                                                             })
                                                 : text;
        if (lines.empty()) return Image(0, TTF_FontHeight(font));
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (!surface) throw std::runtime_error(std::string("Font: ") + TTF_GetError());
        return to_image(surface);
    }

    void evict_oldest() {
        auto oldest = cache.begin();
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (it->second.last_use < oldest->second.last_use) oldest = it;
        cache.erase(oldest);
    }
};

Font::Font(const std::string& path, std::size_t cache_capacity) : impl_(std::make_unique<Impl>()) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Font: ") + TTF_GetError());
    impl_->font = TTF_OpenFontIndex(path.c_str(), kOpenSize, 0);
    if (!impl_->font) {
        const std::string error = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("Font: cannot open " + path + ": " + error);
    }
    // Fixed hinting so the same FreeType build draws the same pixels whatever its default.
    TTF_SetFontHinting(impl_->font, TTF_HINTING_NORMAL);
    TTF_SetFontWrappedAlign(impl_->font, TTF_WRAPPED_ALIGN_CENTER);
    impl_->capacity = cache_capacity;
}

Font::~Font() {
    TTF_CloseFont(impl_->font);
    TTF_Quit();
}

std::shared_ptr<const Image> Font::render(std::string_view utf8, int pixel_size, int wrap_width) {
    if (pixel_size < 1) throw std::invalid_argument("Font: pixel size below 1");
    Impl& im = *impl_;
    auto key = std::make_tuple(std::string(utf8), pixel_size, std::max(0, wrap_width));
    ++im.uses;
    if (auto it = im.cache.find(key); it != im.cache.end()) {
        it->second.last_use = im.uses;
        return it->second.image;
    }
    auto image = std::make_shared<const Image>(im.draw(std::get<0>(key), pixel_size, std::get<2>(key)));
    if (im.capacity == 0) return image;
    if (im.cache.size() >= im.capacity) im.evict_oldest();
    im.cache.emplace(std::move(key), Impl::Entry{image, im.uses});
    return image;
}

}  // namespace eng
