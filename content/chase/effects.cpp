/*
 * Makes the templates for click and hit effects: square UI pictures that grow from 0.6 to a given
 * scale. One time, life, drives both the growth and the removal.
 */
#include "content/chase/effects.h"

#include "engine/core/world.h"
#include "engine/ui/tween_scale.h"
#include "engine/ui/widget.h"
#include "game/play_ui/DestroyMe.h"

namespace content {

namespace {

eng::Node& effect(eng::World& w, const char* name, const char* texture, int size, float life, float grow) {
    eng::Node& n = w.make_template(name);
    auto& pic = n.add<eng::UITexture>();
    pic.set_texture(texture);
    pic.set_width(size);
    pic.set_height(size);
    pic.set_depth(50);
    auto& t = n.add<eng::TweenScale>();
    t.from = eng::Vec3(0.6f);
    t.to = eng::Vec3(grow);
    t.duration = life;
    // Equal to the tween's duration, so the picture isn't removed halfway through its growth.
    n.add<DestroyMe>().delayTime = life;
    return n;
}

}  // namespace

Effects make_effects(eng::World& w) {
    Effects e;
    // Effects holds plain pointers to templates that belong to the world.
    e.click = &effect(w, "click_effect_tpl", "fx_ring", 160, 0.35f, 1.3f);
    e.hits = {&effect(w, "hit_star_tpl", "fx_star", 588, 0.6f, 1.2f),
              &effect(w, "hit_paw_tpl", "fx_paw", 588, 0.6f, 1.1f),
              &effect(w, "hit_splash_tpl", "fx_splash", 588, 0.6f, 1.25f)};
    return e;
}

}  // namespace content
