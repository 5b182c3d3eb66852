/*
 * Gives each option two steps: a set method writes the value to the store and then calls a show
 * method, which copies it into Statics and redraws the buttons. Start loads the stored values and
 * calls only the show methods, so opening the panel writes nothing. Taps arrive through the
 * handler table and go through the set methods. Sound has one more effect, as showing it also
 * switches the audio source on the main camera.
 */
#include "game/menu/Option_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/core/Statics.h"
#include "game/core/button_values.h"
#include "game/menu/stored_options.h"

const eng::HandlerTable& Option_manager::handlers() const {
    static const eng::HandlerTable t = eng::HandlerTable()
                                           .on("onClick_sound_on", &Option_manager::onClick_sound_on)
                                           .on("onClick_sound_off", &Option_manager::onClick_sound_off)
                                           .on("onClick_vib_on", &Option_manager::onClick_vib_on)
                                           .on("onClick_vib_off", &Option_manager::onClick_vib_off)
                                           .on("onClick_speed", &Option_manager::onClick_speed)
                                           .on("onClick_maxObj", &Option_manager::onClick_maxObj);
    return t;
}

// Shows what the store holds and writes nothing: another instance on the same store may have
// changed an option since, and only the owner's own changes are written.
void Option_manager::start() {
    // Has to come first, because the four calls below pass on what Statics holds.
    load_stored_options(world());
    show_sound(Statics::is_using_sound);
    show_vib(Statics::is_using_vib);
    show_animSpeed(Statics::anim_speed);
    show_maxObj(Statics::max_obj);
}

void Option_manager::set_active(eng::Node& btnOBj, bool is_active) {
    auto& w = eng::require<eng::Widget>(btnOBj, "an option button has no widget");
    w.set_alpha(is_active ? 1.0f : 0.5f);
}

void Option_manager::set_sound_btn_and_affected(bool v) {
    // Goes through the helper made in awake, so this may run only after awake.
    ugm->save_playerprefs_bool("is_using_sound", v);
    show_sound(v);
}

void Option_manager::show_sound(bool v) {
    // Both buttons are dimmed before one is lit, so exactly one ends up lit whatever was shown
    // before.
    set_active(*btn_sound_on, false);
    set_active(*btn_sound_off, false);
    Statics::is_using_sound = v;
    set_active(v ? *btn_sound_on : *btn_sound_off, true);
    // The camera is looked up by its tag at every call, start included, so the menu scene needs a
    // node tagged MainCamera with an audio source even when sound is off.
    eng::Node* cam = world().find_with_tag("MainCamera");
    auto& source = eng::require<eng::AudioSource>(cam, "the menu's main camera has no audio source");
    source.set_enabled(v);
}

void Option_manager::set_vib_btn(bool v) {
    ugm->save_playerprefs_bool("is_using_vib", v);
    show_vib(v);
}

void Option_manager::show_vib(bool v) {
    set_active(*btn_vib_on, false);
    set_active(*btn_vib_off, false);
    Statics::is_using_vib = v;
    set_active(v ? *btn_vib_on : *btn_vib_off, true);
}

void Option_manager::show_choice(const eng::Ref<eng::Node>* const (&buttons)[5], std::int32_t n) {
    // Values count from 1 and the array from 0: 3 lights buttons[2]. A value outside 1 to 5 lights
    // no button, though the caller has already put it in Statics.
    if (n >= 1 && n <= 5) set_active(**buttons[n - 1], true);
}

void Option_manager::set_animSpeed_btn(std::int32_t n) {
    world().platform().prefs->set_int("anim_speed", n);
    show_animSpeed(n);
}

void Option_manager::show_animSpeed(std::int32_t n) {
    // The order matters, since show_choice picks by position: the button for value 1 must be
    // first. The array holds pointers to the fields, so no reference is copied.
    const eng::Ref<eng::Node>* const buttons[5] = {&btn_spd1, &btn_spd2, &btn_spd3, &btn_spd4, &btn_spd5};
    for (const auto* b : buttons) set_active(**b, false);
    Statics::anim_speed = n;
    show_choice(buttons, n);
}

void Option_manager::set_maxObj_btn(std::int32_t n) {
    world().platform().prefs->set_int("max_obj", n);
    show_maxObj(n);
}

void Option_manager::show_maxObj(std::int32_t n) {
    const eng::Ref<eng::Node>* const buttons[5] = {&btn_max1, &btn_max2, &btn_max3, &btn_max4, &btn_max5};
    for (const auto* b : buttons) set_active(**b, false);
    Statics::max_obj = n;
    show_choice(buttons, n);
}

std::int32_t Option_manager::value_of(eng::Node* btn) {
    auto& v = eng::require<Btn_targetVal>(btn, "an option button has no Btn_targetVal");
    world().log().log(std::to_string(v.val));
    return v.val;
}

void Option_manager::onClick_speed(eng::Node* btnobj) { set_animSpeed_btn(value_of(btnobj)); }

void Option_manager::onClick_maxObj(eng::Node* btnObj) { set_maxObj_btn(value_of(btnObj)); }
