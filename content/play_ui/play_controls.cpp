#include "content/play_ui/play_controls.h"

#include "content/common/build.h"
#include "content/common/ui_build.h"
#include "content/pictures/pictures.h"
#include "engine/core/node.h"
#include "game/play_ui/catGame_ui_manager.h"

namespace content {

void add_play_controls(eng::Node& ui, PlayExits exits) {
    eng::Node& controls = ui.add_child("PlayControls");
    auto& c = controls.add<catGame_ui_manager>();
    c.img_lock = "ic_lock";
    c.img_unlock = "ic_unlock";
    c.img_sound_on = "ic_sound_on";
    c.img_sound_off = "ic_sound_off";
    const eng::Vec4 tint = rgb(255, 255, 255, 200);
    eng::Node& lock =
        button(controls, "btn_play_lock", {860, 1200}, 200, 200, "ic_lock", tint, controls, "onClick_lockBtn");
    eng::Node& group = controls.add_child("rightUP_btns");
    // The ways out sit at the far corner: a paw that has just tapped the lock lands near it again.
    if (exits == PlayExits::close_and_options)
        button(group, "btn_play_option", {-620, 1200}, 200, 200, "ic_play_options", tint, controls, "onClick_option");
    button(group, "btn_play_close", {-860, 1200}, 200, 200, "ic_play_close", tint, controls, "onClick_close");
    for (eng::Node* n : {&lock, &group}) keep_below_top(*n);
    c.btn_lock = &lock;
    // Round the lock's plate, clear of its corners; seen only while a hold is under way.
    eng::Node& ring = lock.add_child("lock_hold_ring");
    c.img_hold_ring = hold_ring_pictures();
    c.lock_hold_ring = &picture(ring, c.img_hold_ring.back(), 260, 260, tint, 21);
    ring.set_active(false);
    c.rightUP_btns_obj = &group;
    c.label_timeRemained = &text(controls, "label_timeRemained", "5", {860, 1020}, 90, 40);
    keep_below_top(c.label_timeRemained->node());
}

}  // namespace content
