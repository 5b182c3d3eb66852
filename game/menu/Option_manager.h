/*
 * Separates storing an option from showing it, so that start can fill the panel without writing to
 * the store. The public set methods do both and are what the click handlers call; the private show
 * methods only bring Statics and the buttons up to date. Awake must run before the first sound or
 * vibration change, because it creates the helper that stores those two, while speed and object
 * count go to the store directly.
 */
#pragma once
// The options panel: loads the four options from the settings store at every menu start, shows
// them on its buttons, and stores every change the owner makes at once (and nothing else).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/node.h"
#include "game/core/SceneObj_manager.h"

class Option_manager : public eng::Behaviour<Option_manager> {
public:
    static constexpr std::string_view kType = "Option_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        // Pairs each name with its field, so a Ref that is added or renamed needs its entry here
        // changed as well.
        return std::tuple{eng::RefField{"btn_sound_on", &Option_manager::btn_sound_on},
                          eng::RefField{"btn_sound_off", &Option_manager::btn_sound_off},
                          eng::RefField{"btn_spd1", &Option_manager::btn_spd1},
                          eng::RefField{"btn_spd2", &Option_manager::btn_spd2},
                          eng::RefField{"btn_spd3", &Option_manager::btn_spd3},
                          eng::RefField{"btn_spd4", &Option_manager::btn_spd4},
                          eng::RefField{"btn_spd5", &Option_manager::btn_spd5},
                          eng::RefField{"btn_max1", &Option_manager::btn_max1},
                          eng::RefField{"btn_max2", &Option_manager::btn_max2},
                          eng::RefField{"btn_max3", &Option_manager::btn_max3},
                          eng::RefField{"btn_max4", &Option_manager::btn_max4},
                          eng::RefField{"btn_max5", &Option_manager::btn_max5},
                          eng::RefField{"btn_vib_on", &Option_manager::btn_vib_on},
                          eng::RefField{"btn_vib_off", &Option_manager::btn_vib_off}};
    }

    eng::Ref<eng::Node> btn_sound_on, btn_sound_off;
    // The digit in the name is the option value at which the button lights, so btn_spd4 lights for
    // a speed of 4.
    eng::Ref<eng::Node> btn_spd1, btn_spd2, btn_spd3, btn_spd4, btn_spd5;
    eng::Ref<eng::Node> btn_max1, btn_max2, btn_max3, btn_max4, btn_max5;
    eng::Ref<eng::Node> btn_vib_on, btn_vib_off;
    // Empty until awake builds it from the world.
    std::optional<SceneObj_manager> ugm;

    void awake() override { ugm.emplace(world()); }
    void start() override;
    const eng::HandlerTable& handlers() const override;

    void set_sound_btn_and_affected(bool is_using_sound);
    void set_vib_btn(bool is_using_vib);
    // Stores the number as given; the range 1 to 5 limits only which button lights.
    void set_animSpeed_btn(std::int32_t anim_speed);
    void set_maxObj_btn(std::int32_t max_obj);
    // Changes only the alpha of the button's widget, 1 for chosen and 0.5 for not. The node's own
    // active state is untouched, so a dimmed button stays in the scene.
    void set_active(eng::Node& btnOBj, bool is_active);

    void onClick_sound_on() { set_sound_btn_and_affected(true); }
    void onClick_sound_off() { set_sound_btn_and_affected(false); }
    void onClick_vib_on() { set_vib_btn(true); }
    void onClick_vib_off() { set_vib_btn(false); }
    void onClick_speed(eng::Node* btnobj);
    void onClick_maxObj(eng::Node* btnObj);

private:
    void show_sound(bool is_using_sound);
    void show_vib(bool is_using_vib);
    void show_animSpeed(std::int32_t anim_speed);
    void show_maxObj(std::int32_t max_obj);
    // Takes an array of exactly five by reference, so a list of another length does not compile.
    void show_choice(const eng::Ref<eng::Node>* const (&buttons)[5], std::int32_t n);
    std::int32_t value_of(eng::Node* btn);
};
