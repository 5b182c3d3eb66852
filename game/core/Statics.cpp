/*
 * Writes the starting values declared in the header back into the statics, so a changed default or
 * a new field has to be entered in both places.
 */
#include "game/core/Statics.h"

void Statics::reset() {
    is_admob_test = false;
    LangTest = LANG_TEST::NOTHING;
    hate_MODE = HATE_MODE::ZOMIBE;
    last_UI_mode = UI_MODE::MAIN_UI;
    is_using_sound = false;
    is_using_vib = false;
    anim_speed = 0;
    max_obj = 3;
    game_mode = GAME_MODE::NORMAL;
    total_set_obj = nullptr;
    is_mobile = true;
    target_objs_count = 1;
    priority_index = 0;
    object_speed_factor = 15.88f;
    object_rotation_factor = 1.88f;
    // Clearing counts as a change, so the list's change counter goes up here and does not return
    // to zero.
    arraylist_objs_in_field.clear();
    target_obj_set_info = nullptr;
    is_go_to_option_directly = false;
    is_to_show_interAD = false;
}
