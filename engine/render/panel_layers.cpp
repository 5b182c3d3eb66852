/*
 * Finds the panels whose position differs from the previous call, takes their items out of the
 * shared list and draws each panel into a reusable slot. Positions and slots carry over between
 * calls, so each result depends on the call before. The layers point into the slots, whose
 * pictures the next call may redraw.
 */
#include "engine/render/panel_layers.h"

#include <algorithm>

namespace eng {

void PanelLayers::draw(std::vector<UiItem>& items, TextRenderer* font, const TextureLookup& textures, int width,
                       int height) {
    std::map<const void*, Vec2> now;
    std::vector<std::pair<const void*, Vec2>> moving;
    for (const UiItem& item : items) {
        if (!item.panel || !now.emplace(item.panel, item.panel_at).second) continue;
        // A panel seen for the first time has no earlier place to compare with, so it stays with
        // the rest.
        const auto last = last_at_.find(item.panel);
        if (last != last_at_.end() && last->second != item.panel_at && moving.size() < kSlots)
            moving.emplace_back(item.panel, item.panel_at);
    }
    // Panels absent from this call are forgotten; one that returns counts as new.
    last_at_ = std::move(now);
    layers_.clear();
    // A panel keeps its slot while it moves: its picture then changes only where it does.
    std::vector<Slot*> free;
    for (auto& slot : slots_)
        if (std::none_of(moving.begin(), moving.end(), [&](const auto& m) { return m.first == slot->panel; }))
            free.push_back(slot.get());
    const Vec2 middle(0.5f * static_cast<float>(width), 0.5f * static_cast<float>(height));
    for (const auto& move : moving) {
        // Named apart: a lambda below takes it, which a structured binding does not allow everywhere.
        const void* panel = move.first;
        const Vec2 at = move.second;
        Slot* slot = nullptr;
        for (auto& s : slots_)
            if (s->panel == panel) slot = s.get();
        if (!slot && !free.empty()) {
            slot = free.back();
            free.pop_back();
        }
        // Slots live behind unique_ptr, so growing the vector keeps pointers already in layers_
        // valid.
        if (!slot) slot = slots_.emplace_back(std::make_unique<Slot>()).get();
        const bool fresh = slot->panel != panel || slot->frame.width() != width || slot->frame.height() != height;
        slot->panel = panel;
        if (slot->frame.width() != width || slot->frame.height() != height) slot->frame = Framebuffer(width, height);
        if (fresh) {
            slot->frame.color().fill(Rgba8{});
            slot->drawn.reset(width, height);
        }
        // Erases only what the last drawing touched; last is inclusive, hence the + 1.
        slot->drawn.for_each([&](int y, int first, int last) {
            std::fill(slot->frame.color().row(y) + first, slot->frame.color().row(y) + last + 1, Rgba8{});
        });
        slot->drawn.clear();
        // In an 800 x 600 frame a panel at (1000, 300) has offset (600, 0), so its item at x =
        // 1010 is drawn at 410.
        const Vec2 offset = at - middle;
        std::vector<UiItem> own;
        for (const UiItem& item : items)
            if (item.panel == panel) {
                own.push_back(item);
                own.back().centre -= offset;
            }
        std::erase_if(items, [&](const UiItem& item) { return item.panel == panel; });
        slot->pass.record(own, font, textures);
        slot->pass.draw_band(slot->frame, 0, height, slot->drawn);
        layers_.push_back({panel, &slot->frame.color(), &slot->drawn, offset});
    }
    // Forgetting the panel makes the slot's next use fresh, with a full clear.
    for (Slot* slot : free) slot->panel = nullptr;
}

}  // namespace eng
