/*
 * Sets the last UI mode to MAIN_UI before it asks for the BirdPlay scene, so the value is already
 * in place when that scene starts.
 */
#include "game/menu/Menu_links.h"

#include "engine/core/world.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/Statics.h"

void Menu_links::onClick_goBird() {
    Statics::last_UI_mode = UI_MODE::MAIN_UI;
    SceneObj_manager(world()).move_to_scene("BirdPlay");
}

const eng::HandlerTable& Menu_links::handlers() const {
    static const eng::HandlerTable t = eng::HandlerTable().on("onClick_goBird", &Menu_links::onClick_goBird);
    return t;
}
