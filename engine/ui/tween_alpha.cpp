/*
 * Fades a node's alpha over time: update adds the frame's delta, has the repeat style turn elapsed
 * time into progress, and apply writes the blended value.
 */
#include "engine/ui/tween_alpha.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace eng {

void TweenAlpha::play_forward() {
    elapsed_ = 0.0f;
    set_enabled(true);
    // Applied at once, so the starting alpha does not wait for the next update.
    apply(0.0f);
}

void TweenAlpha::jump_to_end() {
    elapsed_ = duration;
    apply(1.0f);
    set_enabled(false);
}

void TweenAlpha::update() {
    const Clock& clock = world().clock();
    elapsed_ += ignore_time_scale ? clock.real_delta : clock.delta;
    apply(repeat_progress(style, elapsed_, duration));
    // Checked after apply, so the last value is written before updates stop.
    if (repeat_finished(style, elapsed_, duration)) set_enabled(false);
}

void TweenAlpha::apply(float progress) {
    const float a = from + (to - from) * progress;
    if (auto* w = node().get<Widget>()) {
        w->set_alpha(a);
    } else if (auto* p = node().get<Panel>()) {
        p->alpha = a;
    } else if (auto* r = node().get<MeshRenderer>()) {
        Vec4 c = r->shared_material->color("_Color");
        c.a = a;
        r->shared_material->set_color("_Color", c);
    }
}

}  // namespace eng
