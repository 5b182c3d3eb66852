/*
 * Passes a paw's screen position on to the creatures that have prey motion. Each one's body is
 * projected to the screen and compared with the paw in pixels; those in reach get paw_near, or
 * startle with a direction if the paw landed. The movement routine acts on it when it next steps
 * the motion.
 */
#include "game/chase/Paw_alarm.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/One_obj_movement.h"
#include "game/chase/field_entries.h"

void alarm_prey_near(eng::World& world, eng::Vec2 pixel, bool landed) {
    const eng::Camera* camera = eng::Camera::main(world);
    if (!camera) return;
    const eng::Screen& screen = world.platform().screen;
    // On a screen 1400 pixels wide the reach is 3 * 1400 / 7 = 600 pixels.
    const float reach = kPawReachCm * static_cast<float>(screen.width) / kAssumedGameWidthCm;
    const eng::Ray ray = camera->screen_ray(pixel, screen.width, screen.height);
    for (eng::Node* n : field_entries(world).live(world)) {
        auto* movement = n->get<One_obj_movement>();
        const auto* planner = n->get<One_obj_manager>();
        if (!movement || !movement->prey || !planner || planner->is_pausing) continue;
        // A flyer is seen where its body flies.
        const eng::Node* body = n->child("root") ? n->child("root") : n;
        const eng::Vec3 at = body->position();
        const eng::Vec3 seen = camera->world_to_screen(at, screen.width, screen.height);
        if (seen.z <= 0.0f || glm::distance(eng::Vec2(seen.x, seen.y), pixel) > reach) continue;
        if (!landed) {
            movement->prey->paw_near();
            continue;
        }
        // The paw on the plane the creature moves in, and the way from it to the creature.
        eng::Vec3 away = n->forward();
        if (std::abs(ray.direction.y) > 1e-6f) {
            const eng::Vec3 paw = ray.origin + ray.direction * ((at.y - ray.origin.y) / ray.direction.y);
            if (glm::length(eng::Vec2(at.x - paw.x, at.z - paw.z)) > 1e-4f) away = at - paw;
        }
        away.y = 0.0f;
        if (glm::length(away) < 1e-6f) continue;
        movement->prey->startle(glm::normalize(away));
    }
}
