/*
 * Refreshes the settings store, then copies two switches and two numbers into Statics, where later
 * code reads them as plain globals.
 */
#include "game/menu/stored_options.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/Statics.h"

void load_stored_options(eng::World& world) {
    world.platform().prefs->refresh();  // another instance on the same store may have changed them
    SceneObj_manager ugm(world);
    Statics::is_using_sound = ugm.get_playerprefs_bool("is_using_sound", true);
    Statics::is_using_vib = ugm.get_playerprefs_bool("is_using_vib", true);
    eng::Prefs& prefs = *world.platform().prefs;
    // A store without these entries gives 3 for both; the switches above default to on.
    Statics::anim_speed = prefs.get_int_or("anim_speed", 3);
    Statics::max_obj = prefs.get_int_or("max_obj", 3);
}
