/*
 * Polls the back key each frame and offers the same onClick_close to the button by name.
 */
#include "game/birds/BirdExit_manager.h"

#include "engine/core/world.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/Statics.h"

void BirdExit_manager::update() {
    if (world().platform().input.key_down(eng::Key::back)) onClick_close();
}

const eng::HandlerTable& BirdExit_manager::handlers() const {
    static const eng::HandlerTable t = eng::HandlerTable().on("onClick_close", &BirdExit_manager::onClick_close);
    return t;
}

void BirdExit_manager::onClick_close() {
    // The menu has two scenes, and is_mobile decides which one loads.
    SceneObj_manager(world()).move_to_scene(Statics::is_mobile ? "main_ios" : "main");
}
