/*
 * Finds the buttons that this frame's input reaches, then clicks them. route gathers the targets
 * from new touches, the mouse and bound keys before it clicks any, so a click cannot change what
 * the other inputs hit. held_fingers_ is the only state kept between calls: it tells a new touch
 * from one still held.
 */
#include "engine/ui/click_router.h"

#include <algorithm>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/button_message.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace eng {

namespace {

// The search starts at the node itself and climbs, so the nearest root wins.
UIRoot* root_of(const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
        if (auto* r = p->get<UIRoot>()) return r;
    return nullptr;
}

// Compares in the root's UI units, so the root's own scale is divided out: width 200 under a node
// scale of 0.5 and a root scale of 0.25 reaches 200 units either side of the centre. Edges count
// as inside, and a zero root scale is taken as 1.
bool inside(const UIRoot& root, const Node& n, const Widget& w, Vec2 ui) {
    const Vec2 c = root.ui_position(n);
    const Vec3 scale = root.node().lossy_scale();
    const Vec3 s = n.lossy_scale();
    const float half_w = 0.5f * static_cast<float>(w.width()) * std::abs(s.x / (scale.x != 0 ? scale.x : 1.0f));
    const float half_h = 0.5f * static_cast<float>(w.height()) * std::abs(s.y / (scale.y != 0 ? scale.y : 1.0f));
    return std::abs(ui.x - c.x) <= half_w && std::abs(ui.y - c.y) <= half_h;
}

}  // namespace

ButtonMessage* ClickRouter::ui_button_at(World& world, Vec2 pixel) {
    ButtonMessage* best = nullptr;
    int best_depth = 0;
    world.visit_active([&](Node& n) {
        auto* b = n.get<ButtonMessage>();
        auto* w = n.get<Widget>();
        if (!b || !w) return;
        UIRoot* root = root_of(n);
        // The pixel is converted for each button, since buttons may sit under different roots.
        if (!root || !inside(*root, n, *w, root->to_ui(pixel))) return;
        // Deeper widgets draw on top; among equals the later one in the hierarchy does.
        if (!best || w->depth() >= best_depth) {
            best = b;
            best_depth = w->depth();
        }
    });
    return best;
}

ButtonMessage* ClickRouter::button_at(World& world, Vec2 pixel) {
    if (ButtonMessage* ui = ui_button_at(world, pixel)) return ui;
    // The one hit returned decides: if its node has no button, the tap reaches nothing.
    if (auto hit = raycast_from_main_camera(world, pixel))
        if (auto* b = hit->node->get<ButtonMessage>()) return b;
    return nullptr;
}

void ClickRouter::route(World& world) {
    const Input& in = world.platform().input;
    std::vector<Vec2> taps;
    std::vector<int> fingers;
    for (const Touch& t : in.touches) {
        fingers.push_back(t.finger);
        // With finger 1 held from the last call, touches 1 and 2 give a single tap, from finger 2.
        if (std::find(held_fingers_.begin(), held_fingers_.end(), t.finger) == held_fingers_.end())
            taps.push_back(t.position);
    }
    // Replaced only after the comparison above; a finger that has lifted drops out and can tap
    // again.
    held_fingers_ = std::move(fingers);
    if (in.mouse_down) taps.push_back(in.mouse_position);

    std::vector<Ref<ButtonMessage>> targets;
    // Targets are not merged, so two taps on one button click it twice.
    for (Vec2 p : taps)
        if (ButtonMessage* b = button_at(world, p)) targets.emplace_back(b);
    if (!in.keys_down.empty())
        world.visit_active([&](Node& n) {
            auto* k = n.get<KeyBinding>();
            auto* b = n.get<ButtonMessage>();
            if (k && b && k->enabled() && in.key_down(k->key)) targets.emplace_back(b);
        });
    // Clicks may load scenes or destroy buttons; each target is checked again before its click.
    for (const auto& t : targets)
        if (ButtonMessage* b = t.get()) b->click();
}

}  // namespace eng
