/*
 * Each frame, rays are cast from the main camera through the touches or the mouse press, and the
 * bird they meet gets its is_hitted flag raised for the scene's controller to poll.
 */
#include "game/birds/BirdTouch_manager.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/birds/one_bird_manager.h"

void BirdTouch_manager::update() {
    const eng::Platform& p = world().platform();
    if (p.device->is_mobile_platform()) {
        for (const eng::Touch& t : p.input.touches) mark_if_on_bird(t.position);
    } else if (p.input.mouse_down) {
        mark_if_on_bird(p.input.mouse_position);
    }
}

void BirdTouch_manager::mark_if_on_bird(eng::Vec2 screen_pos) {
    const auto hit = eng::raycast_from_main_camera(world(), screen_pos);
    if (!hit) return;
    // The collider may sit on any part of the bird.
    for (eng::Node* n = hit->node; n; n = n->parent())
        if (auto* bird = n->get<one_bird_manager>()) {
            // Only raised here, never lowered, so a finger resting on the bird changes nothing
            // more.
            bird->is_hitted = true;
            return;
        }
}
