/*
 * Draws placeholder ads over the game and keeps input from it while an interstitial shows. Each
 * frame filter edits the input in place and may close the ad, while layers returns the pictures to
 * show, redrawing one only when its size or words have changed. Both read the ad service's state,
 * and filter also remembers in held_ which fingers the interstitial has taken.
 */
#include "engine/render/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

namespace {

constexpr Color kStrip{0.16f, 0.16f, 0.19f, 1.0f};
constexpr Color kBackdrop{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Color kMark{1.0f, 0.84f, 0.2f, 1.0f};
constexpr Color kButton{0.85f, 0.85f, 0.88f, 1.0f};
constexpr Color kButtonText{0.1f, 0.1f, 0.12f, 1.0f};

// Left and top edges count as inside, right and bottom ones do not.
bool contains(const Rect& r, float x, float y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

bool held(const std::vector<int>& fingers, int f) {
    return std::find(fingers.begin(), fingers.end(), f) != fingers.end();
}

// Text centred on (cx, cy) in the tint; nothing without a font.
void text(Framebuffer& fb, TextRenderer* font, const std::string& s, float size, float cx, float cy, Color tint) {
    if (!font) return;
    // The size is cut to whole pixels and kept at 1 or more, however small the screen.
    const auto image = font->render(s, std::max(1, static_cast<int>(size)));
    const auto w = static_cast<float>(image->width());
    const auto h = static_cast<float>(image->height());
    draw_image(fb, *image, Rect{cx - w / 2, cy - h / 2, w, h}, tint, Filter::nearest);
}

}  // namespace

Rect AdOverlay::banner_rect(const Screen& s) {
    const auto h = static_cast<float>(standard_banner_height(s));
    return {0.0f, static_cast<float>(s.height) - h, static_cast<float>(s.width), h};
}

Rect AdOverlay::close_rect(const Screen& s) {
    // The button is 12% of the shorter side, but at least 32 pixels: a 1080 by 1920 screen gives
    // 129.6 with a margin of 38.88, and a shorter side of 200 gives 32 rather than 24.
    const float side = std::max(32.0f, static_cast<float>(std::min(s.width, s.height)) * 0.12f);
    const float margin = side * 0.3f;
    return {static_cast<float>(s.width) - side - margin, margin, side, side};
}

void AdOverlay::filter(Input& in, const Screen& screen) {
    // Fingers no longer among the touches are forgotten first, so a finger number used again later
    // counts as a new touch.
    std::erase_if(held_, [&](int f) {
        return std::none_of(in.touches.begin(), in.touches.end(), [&](const Touch& t) { return t.finger == f; });
    });
    if (!ads_.state().inter_showing) {
        // After the ad closes, fingers it took that are still down stay hidden from the game;
        // other touches pass.
        std::erase_if(in.touches, [&](const Touch& t) { return held(held_, t.finger); });
        return;
    }
    const Rect close = close_rect(screen);
    // Input positions count y from the bottom and the button's rectangle from the top, so y is
    // flipped: on a screen 800 high, 760 becomes 40.
    auto on_close = [&](Vec2 p) { return contains(close, p.x, static_cast<float>(screen.height) - p.y); };
    bool closing = in.key_down(Key::back) || (in.mouse_down && on_close(in.mouse_position));
    for (const Touch& t : in.touches) {
        // A finger can close the ad only in the frame it is first taken; sliding onto the button
        // later does nothing.
        if (held(held_, t.finger)) continue;
        held_.push_back(t.finger);
        closing = closing || on_close(t.position);
    }
    // The input is emptied even in the frame that closes the ad, so the closing press never
    // reaches the game.
    in.touches.clear();
    in.keys_down.clear();
    in.mouse_down = in.mouse_held = false;
    if (closing) ads_.close_interstitial();
}

// The layers point into pictures this overlay owns, so they must not outlive it, and a later call
// may redraw what they show.
std::vector<Layer> AdOverlay::layers(const Screen& screen) {
    if (texts_source_) {
        AdTexts now = texts_source_();
        if (now != texts_) {
            texts_ = std::move(now);
            // Dropping both pictures makes the size checks below draw them again with the new
            // words.
            banner_ = Framebuffer();
            interstitial_ = Framebuffer();
        }
    }
    std::vector<Layer> out;
    if (ads_.state().banner_visible) {
        const Rect r = banner_rect(screen);
        // Compared as whole pixels, just as draw_banner cuts them, or a fractional height would
        // redraw the banner every frame.
        if (banner_.width() != static_cast<int>(r.width) || banner_.height() != static_cast<int>(r.height))
            draw_banner(screen);
        out.push_back({&banner_.color(), 0, static_cast<int>(r.y)});
    }
    if (ads_.state().inter_showing) {
        if (interstitial_.width() != screen.width || interstitial_.height() != screen.height) draw_interstitial(screen);
        out.push_back({&interstitial_.color(), 0, 0});
    }
    return out;
}

void AdOverlay::draw_banner(const Screen& screen) {
    const Rect r = banner_rect(screen);
    banner_ = Framebuffer(static_cast<int>(r.width), static_cast<int>(r.height));
    const auto w = static_cast<float>(banner_.width());
    const auto h = static_cast<float>(banner_.height());
    banner_.clear(to_rgba8(kStrip));
    fill_rect(banner_, {0.0f, 0.0f, w, std::max(2.0f, h * 0.05f)}, kMark);
    text(banner_, font_, texts_.mark, h * 0.4f, w / 2, h * 0.55f, kMark);
}

void AdOverlay::draw_interstitial(const Screen& screen) {
    interstitial_ = Framebuffer(screen.width, screen.height);
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    interstitial_.clear(to_rgba8(kBackdrop));
    const float size = std::min(w, h) * 0.09f;
    text(interstitial_, font_, texts_.mark, size, w / 2, h * 0.45f, kMark);
    // The note is 0.4 of the mark's size and sits 1.2 mark sizes lower: a mark of 100 puts a note
    // of 40 at 120 below it.
    text(interstitial_, font_, texts_.note, size * 0.4f, w / 2, h * 0.45f + size * 1.2f, kButton);
    const Rect c = close_rect(screen);
    fill_rect(interstitial_, c, kButton);
    text(interstitial_, font_, "X", c.height * 0.6f, c.x + c.width / 2, c.y + c.height / 2, kButtonText);
}

}  // namespace eng
