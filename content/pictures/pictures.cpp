/*
 * Holds a table of named recipes and paints each into an image the first time the renderer asks
 * for it. A lookup goes through one shared store: it tries the images already painted, then the
 * recipes, then the ground tiles, and keeps what it paints. The store and its recipes are built on
 * first use, and nothing is removed from it, so the image pointers it hands out stay good. Direct
 * painting uses the same recipes but bypasses the kept images.
 */
#include "content/pictures/pictures.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/chase/set_records.h"
#include "content/pictures/grounds.h"
#include "content/pictures/symbols.h"
#include "content/scare/scare_records.h"

namespace content {

namespace {

using eng::Rgba8;
namespace sym = symbols;

// Icons are this tall; their width follows the shape of the buttons that show them.
constexpr int kIconHeight = 128;
constexpr int kEffectSide = 256;
// Steps of the hold ring; each is a picture kept for the run, so they stay few and small.
constexpr int kHoldRingSteps = 24;
constexpr int kHoldRingSide = 192;

// Recipes and the public name list both build their names here, so the two can't drift apart;
// steps count from 1.
std::string hold_ring_name(int step) { return "fx_hold_ring_" + std::to_string(step); }

// A recipe, not an image: sizes are in pixels, and nothing is painted until draw() runs it.
struct Picture {
    int width, height;
    bool plate;  // drawn on a button plate
    std::function<void(Canvas&)> draw;
};

// Rounds rather than truncates: 440 over 240 gives 234.67, so the icon is 235 pixels wide.
Picture icon(float aspect, std::function<void(Canvas&)> draw) {
    return {static_cast<int>(std::lround(kIconHeight * aspect)), kIconHeight, true, std::move(draw)};
}

Picture bare(int w, int h, std::function<void(Canvas&)> draw) { return {w, h, false, std::move(draw)}; }

// A cream plate with a dark rim, so every button reads as one on any ground.
void plate(Canvas& c) {
    // The height counts as 100 units, so a 235 by 128 icon is about 183.6 units wide. The half
    // sizes leave 4 units free on each side for the rim.
    const float h = static_cast<float>(c.height());
    c.set_box(0, 0, h);
    const float w = 100.0f * static_cast<float>(c.width()) / h;
    c.outlined(box({w / 2, 50}, {w / 2 - 4, 46}, 18), {255, 247, 230, 255}, sym::kInk, 3.5f);
}

void mixed(Canvas& c) {
    const float h = static_cast<float>(c.height()), step = static_cast<float>(c.width()) / 4.0f;
    void (*const draw[])(Canvas&) = {sym::ladybug, sym::mouse, sym::fish, sym::butterfly};
    for (int i = 0; i < 4; ++i) {
        c.set_box(step * static_cast<float>(i) + 0.5f * (step - 0.72f * h), 0.14f * h, 0.72f * h);
        draw[i](c);
    }
}

void card(Canvas& c) {
    // Replaces the inset box from draw(), so that the card reaches almost to the picture's edges.
    // Here the width is 100 units, and 380 by 500 makes h about 131.6.
    c.set_box(0, 0, static_cast<float>(c.width()));
    const float h = 100.0f * static_cast<float>(c.height()) / static_cast<float>(c.width());
    c.outlined(box({50, h / 2}, {48, h / 2 - 2}, 8), {255, 255, 255, 255}, {170, 170, 170, 255}, 1.5f);
}

// Soft paw prints scattered over a light ground; the backdrop's tint gives the colour.
void backdrop(Canvas& c) {
    c.set_box(0, 0, static_cast<float>(c.width()));
    const float h = 100.0f * static_cast<float>(c.height()) / static_cast<float>(c.width());
    c.fill(box({50, h / 2}, {50, h / 2}), {255, 255, 255, 255});
    const Rgba8 print{215, 215, 230, 255};
    // A print every 5 units down, however tall the picture.
    constexpr float kStep = 5.0f;
    for (int i = 0; static_cast<float>(i) * kStep < h; ++i) {
        // Stepping by 37 modulo 90 scatters the prints without a random source: x runs 5, 42, 79,
        // 26 and so on. Since 37 and 90 share no factor, a column comes back only after 90 prints;
        // a 240 by 576 picture has 48.
        const float x = static_cast<float>((i * 37) % 90) + 5.0f, y = static_cast<float>(i) * kStep + 2.0f;
        // set_box takes pixels, so the units are converted by width / 100 on both axes.
        c.set_box((x - 4.0f) * static_cast<float>(c.width()) / 100.0f,
                  (y - 1.0f) * static_cast<float>(c.width()) / 100.0f, static_cast<float>(c.width()) * 0.08f);
        sym::paw(c, print, print);
        c.set_box(0, 0, static_cast<float>(c.width()));
    }
}

// emplace keeps the first entry for a name, so a set record's icon wins over any later entry that
// shares its name.
std::map<std::string, Picture> catalogue() {
    std::map<std::string, Picture> p;
    // Widths over heights follow each button in the menu and play scenes.
    for (const CreatureSetRecord& set : creature_set_records()) p.emplace(set.icon, icon(760.0f / 340, set.draw_icon));
    p.emplace("ic_mixed", icon(1000.0f / 280, mixed));
    for (const ScareSetRecord& set : scare_set_records()) p.emplace(set.icon, icon(760.0f / 480, set.draw_icon));
    p.emplace("ic_like", icon(1100.0f / 340, sym::heart));
    p.emplace("ic_scare", icon(1100.0f / 340, sym::alarm));
    p.emplace("ic_info", icon(380.0f / 300, sym::info));
    p.emplace("ic_bird", icon(380.0f / 300, sym::bird));
    p.emplace("ic_quit", icon(380.0f / 220, sym::power));
    p.emplace("ic_options", icon(380.0f / 200, sym::gear));
    p.emplace("ic_back", icon(380.0f / 200, sym::back_arrow));
    p.emplace("ic_language", icon(380.0f / 200, sym::globe));
    p.emplace("ic_catch_log", icon(380.0f / 200, [](Canvas& c) { sym::paw(c, {255, 255, 255, 255}, sym::kInk); }));
    p.emplace("ic_sound_on", icon(440.0f / 240, [](Canvas& c) { sym::speaker(c, true); }));
    p.emplace("ic_sound_off", icon(440.0f / 240, [](Canvas& c) { sym::speaker(c, false); }));
    p.emplace("ic_vib_on", icon(440.0f / 240, [](Canvas& c) { sym::vibration(c, true); }));
    p.emplace("ic_vib_off", icon(440.0f / 240, [](Canvas& c) { sym::vibration(c, false); }));
    // Captured by value, because the recipe runs long after this loop's variable is gone.
    for (int n = 1; n <= 5; ++n)
        p.emplace("ic_num" + std::to_string(n), icon(300.0f / 240, [n](Canvas& c) { sym::digit(c, n); }));
    p.emplace("ic_rest_on", icon(440.0f / 240, [](Canvas& c) { sym::resting_paw(c, true); }));
    p.emplace("ic_rest_off", icon(440.0f / 240, [](Canvas& c) { sym::resting_paw(c, false); }));
    // Zero draws the endless loop; 5, 10 and 15 fill 30, 60 and 90 degrees of the clock face.
    for (int m : {0, 5, 10, 15})
        p.emplace("ic_session_" + std::to_string(m), icon(360.0f / 240, [m](Canvas& c) { sym::session_clock(c, m); }));
    for (int n = 1; n <= 3; ++n)
        p.emplace("ic_size_" + std::to_string(n), icon(440.0f / 240, [n](Canvas& c) { sym::creature_size(c, n); }));
    // Two on-and-off options share a row, on narrower buttons.
    p.emplace("ic_lockhold_on", icon(330.0f / 240, [](Canvas& c) { sym::held_lock(c, true); }));
    p.emplace("ic_lockhold_off", icon(330.0f / 240, [](Canvas& c) { sym::held_lock(c, false); }));
    p.emplace("ic_preymotion_on", icon(330.0f / 240, [](Canvas& c) { sym::darting_mouse(c, true); }));
    p.emplace("ic_preymotion_off", icon(330.0f / 240, [](Canvas& c) { sym::darting_mouse(c, false); }));
    p.emplace("ic_more", icon(380.0f / 200, sym::more_dots));
    p.emplace("ic_share", icon(380.0f / 200, sym::share_out));
    // The play screen's square buttons.
    p.emplace("ic_lock", icon(1.0f, [](Canvas& c) { sym::padlock(c, true); }));
    p.emplace("ic_unlock", icon(1.0f, [](Canvas& c) { sym::padlock(c, false); }));
    p.emplace("ic_play_options", icon(1.0f, sym::gear));
    p.emplace("ic_play_close", icon(1.0f, sym::cross));
    p.emplace("btn_close", icon(1.0f, sym::cross));
    // Shares run from 1/24 to exactly 1, where hold_ring closes the whole outline.
    for (int step = 1; step <= kHoldRingSteps; ++step)
        p.emplace(hold_ring_name(step), bare(kHoldRingSide, kHoldRingSide, [step](Canvas& c) {
                      sym::hold_ring(c, static_cast<float>(step) / kHoldRingSteps);
                  }));
    p.emplace("fx_ring", bare(kEffectSide, kEffectSide, sym::ring_burst));
    p.emplace("fx_star", bare(kEffectSide, kEffectSide, sym::star));
    p.emplace("fx_paw", bare(kEffectSide, kEffectSide, [](Canvas& c) {
                  sym::paw(c, {255, 255, 255, 255}, sym::kInk);
              }));
    p.emplace("fx_splash", bare(kEffectSide, kEffectSide, sym::splash));
    // The box reaches from -10 to 110 units, past the margin draw() leaves, so every pixel is
    // filled.
    p.emplace("fx_dim", bare(8, 8, [](Canvas& c) { c.fill(box({50, 50}, {60, 60}), {255, 255, 255, 255}); }));
    p.emplace("panel_card", bare(380, 500, card));
    // As wide as the main panel's title art over its height (1500 by 400).
    p.emplace("title_art", bare(1050, 280, sym::title_art));
    // 5:12, as tall as the menu's backdrop: it covers every screen from 3:4 to 9:21.
    p.emplace("menu_backdrop", bare(240, 576, backdrop));
    return p;
}

// The plate must come first: it sets the box to the full height, and centre_box then insets it for
// the symbol. A recipe may still set its own box.
eng::Image draw(const Picture& p) {
    Canvas c(p.width, p.height);
    if (p.plate) plate(c);
    c.centre_box(p.plate ? 0.1f : 0.04f);
    p.draw(c);
    return c.take();
}

struct Store {
    std::map<std::string, Picture> pictures = catalogue();
    std::map<std::string, eng::Image, std::less<>> drawn;

    // The pointer stays valid as later pictures are added, since map nodes don't move. A recipe
    // hides a ground of the same name.
    const eng::Image* get(const std::string& name) {
        if (auto it = drawn.find(name); it != drawn.end()) return &it->second;
        auto pic = pictures.find(name);
        if (pic != pictures.end()) {
            eng::Image& picture = drawn.emplace(name, draw(pic->second)).first->second;
            picture.keep_clear_texels();
            return &picture;
        }
        eng::Image ground = draw_ground(name);
        // Unknown names aren't remembered, so each repeat searches the recipes and grounds again.
        if (ground.empty()) return nullptr;
        return &drawn.emplace(name, std::move(ground)).first->second;
    }
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

eng::FrameRenderer::TextureLookup texture_lookup() {
    return [](const std::string& name) { return store().get(name); };
}

// Paints afresh on every call and knows recipes only: a ground's name gives an empty image.
eng::Image paint_picture(const std::string& name) {
    const auto& pictures = store().pictures;
    const auto it = pictures.find(name);
    return it == pictures.end() ? eng::Image() : draw(it->second);
}

// Ordered by step, so index i holds the ring filled to (i + 1) / 24.
std::vector<std::string> hold_ring_pictures() {
    std::vector<std::string> names;
    for (int step = 1; step <= kHoldRingSteps; ++step) names.push_back(hold_ring_name(step));
    return names;
}

// Recipes in name order, then grounds. Of the water only frame 0 is listed, though
// texture_lookup() finds the other frames too.
std::vector<std::string> picture_names() {
    std::vector<std::string> names;
    for (const auto& [name, picture] : store().pictures) names.push_back(name);
    for (const std::string& name : ground_names()) names.push_back(name);
    return names;
}

}  // namespace content
