/*
 * Blends a node's colour over time: update turns elapsed time into progress by the repeat style,
 * and apply writes the result to the widget or material.
 */
#include "engine/ui/tween_color.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace eng {

void TweenColor::play_forward() {
    elapsed_ = 0.0f;
    set_enabled(true);
    apply(0.0f);
}

void TweenColor::jump_to_end() {
    elapsed_ = duration;
    apply(1.0f);
    set_enabled(false);
}

void TweenColor::update() {
    const Clock& clock = world().clock();
    elapsed_ += ignore_time_scale ? clock.real_delta : clock.delta;
    apply(repeat_progress(style, elapsed_, duration));
    // Disabling comes after the final colour is written.
    if (repeat_finished(style, elapsed_, duration)) set_enabled(false);
}

void TweenColor::apply(float progress) {
    // Blends all four channels, alpha included: red from 0 to 1 is 0.25 at progress 0.25.
    const glm::vec4 c = from + (to - from) * progress;
    if (auto* w = node().get<Widget>())
        w->color = c;
    else if (auto* r = node().get<MeshRenderer>())
        r->shared_material->set_color("_Color", c);
}

}  // namespace eng
