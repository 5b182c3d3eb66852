/*
 * Gathers the game's modes, play settings and a few node references in static inline members,
 * which need no definition in a source file. A value written in one scene stays until something
 * writes it again or reset() runs, so a scene starts with whatever the last one left.
 */
#pragma once
// Game state that outlives every scene: one value per process, read and written directly.
#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/field_list.h"

// The numbers are written out, so a mode inserted between two others does not shift the rest.
enum class HATE_MODE : std::int32_t { ZOMIBE = 0, WOLF = 1, CAT = 2, VACUUM = 3 };
enum class GAME_MODE : std::int32_t { NORMAL = 0, MIXED = 1 };
enum class LANG_TEST : std::int32_t { NOTHING = 0, JP = 1, CN = 2, CN_TW = 3, ENG = 4 };
enum class UI_MODE : std::int32_t { MAIN_UI = 0, LIKE_UI = 1, HATE_UI = 2, OPTION_UI = 3, INFO_UI = 4 };

struct Statics {
    Statics() = delete;

    // These initial values are the ones reset() has to give back, so a changed value or a new
    // member concerns it too.
    static inline bool is_admob_test = false;
    static inline LANG_TEST LangTest = LANG_TEST::NOTHING;
    static inline HATE_MODE hate_MODE = HATE_MODE::ZOMIBE;
    static inline UI_MODE last_UI_mode = UI_MODE::MAIN_UI;
    static inline bool is_using_sound = false;
    static inline bool is_using_vib = false;
    static inline std::int32_t anim_speed = 0;
    static inline std::int32_t max_obj = 3;
    static inline GAME_MODE game_mode = GAME_MODE::NORMAL;
    static inline eng::Ref<eng::Node> total_set_obj;
    static inline bool is_mobile = true;
    static inline std::int32_t target_objs_count = 1;
    static inline std::int32_t priority_index = 0;
    static inline float object_speed_factor = 15.88f;
    static inline float object_rotation_factor = 1.88f;
    static inline FieldList arraylist_objs_in_field;
    static inline eng::Ref<Obj_set_manager> target_obj_set_info;
    static inline bool is_go_to_option_directly = false;
    static inline bool is_to_show_interAD = false;

    // Back to the values at program start; tests and the simulator need a clean process state.
    static void reset();
};
