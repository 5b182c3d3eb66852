/*
 * Keeps the option buttons in step with the settings store. A tap writes one value, then all the
 * options are loaded again and every option button is redrawn from them, so the buttons show what
 * the store gives back and not merely what was tapped. At start the same drawing runs without a
 * write. Switching between the two pages is separate from this and stores nothing.
 */
#include "game/menu/CatOption_manager.h"

#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/widget.h"
#include "game/core/button_values.h"

namespace {

void show_chosen(eng::Node& button, bool chosen) {
    auto& w = eng::require<eng::Widget>(button, "an option button has no widget");
    w.set_alpha(chosen ? 1.0f : 0.5f);
}

std::int32_t value_of(eng::Node* button) {
    auto& v = eng::require<Btn_targetVal>(button, "an option button has no Btn_targetVal");
    return v.val;
}

}  // namespace

const eng::HandlerTable& CatOption_manager::handlers() const {
    // Built on the first call and shared by all instances, which works because the entries name
    // member functions and not one object. A new click method needs an entry here to be found by
    // its name.
    static const eng::HandlerTable t = eng::HandlerTable()
                                           .on("onClick_rest_on", &CatOption_manager::onClick_rest_on)
                                           .on("onClick_rest_off", &CatOption_manager::onClick_rest_off)
                                           .on("onClick_lockhold_on", &CatOption_manager::onClick_lockhold_on)
                                           .on("onClick_lockhold_off", &CatOption_manager::onClick_lockhold_off)
                                           .on("onClick_preymotion_on", &CatOption_manager::onClick_preymotion_on)
                                           .on("onClick_preymotion_off", &CatOption_manager::onClick_preymotion_off)
                                           .on("onClick_session", &CatOption_manager::onClick_session)
                                           .on("onClick_size", &CatOption_manager::onClick_size)
                                           .on("onClick_more_options", &CatOption_manager::onClick_more_options)
                                           .on("onClick_first_options", &CatOption_manager::onClick_first_options);
    return t;
}

void CatOption_manager::start() {
    world().platform().prefs->refresh();  // another instance on the same store may have changed them
    show(Cat_options::load(*world().platform().prefs));
    // The menu starts on the first page, whichever page node was left active in the scene.
    show_page(false);
}

void CatOption_manager::show(const Cat_options& o) {
    show_chosen(*btn_rest_on, o.rest_filter);
    show_chosen(*btn_rest_off, !o.rest_filter);
    show_chosen(*btn_lockhold_on, o.lock_hold);
    show_chosen(*btn_lockhold_off, !o.lock_hold);
    show_chosen(*btn_preymotion_on, o.prey_motion);
    show_chosen(*btn_preymotion_off, !o.prey_motion);
    // Buttons are matched by the value they carry, not by position. With 10 stored, the button
    // carrying 10 becomes opaque and the others half transparent; a stored value that no button
    // carries leaves the whole row dim.
    for (const auto& b : session_buttons) show_chosen(*b, value_of(b.get()) == o.session_minutes);
    for (const auto& b : size_buttons) show_chosen(*b, value_of(b.get()) == o.creature_size);
}

void CatOption_manager::set_rest_filter(bool on) {
    world().platform().prefs->set_text(Cat_options::kRestFilterKey, on ? "TRUE" : "FALSE");
    show(Cat_options::load(*world().platform().prefs));
}

void CatOption_manager::set_lock_hold(bool on) {
    world().platform().prefs->set_text(Cat_options::kLockHoldKey, on ? "TRUE" : "FALSE");
    show(Cat_options::load(*world().platform().prefs));
}

void CatOption_manager::set_prey_motion(bool on) {
    world().platform().prefs->set_text(Cat_options::kPreyMotionKey, on ? "TRUE" : "FALSE");
    show(Cat_options::load(*world().platform().prefs));
}

void CatOption_manager::onClick_session(eng::Node* btn) {
    // The number comes from the tapped button, so a further session length needs only a button
    // with that value, listed in session_buttons so that it is redrawn too.
    world().platform().prefs->set_int(Cat_options::kSessionMinutesKey, value_of(btn));
    show(Cat_options::load(*world().platform().prefs));
}

void CatOption_manager::onClick_size(eng::Node* btn) {
    world().platform().prefs->set_int(Cat_options::kCreatureSizeKey, value_of(btn));
    show(Cat_options::load(*world().platform().prefs));
}

void CatOption_manager::show_page(bool more) {
    page_first->set_active(!more);
    page_more->set_active(more);
    // Off while the second page shows, so that page's own back key acts alone. The key is
    // optional: without the node or its binding the pages still switch.
    if (eng::Node* key = menu_back_key.get())
        if (auto* binding = key->get<eng::KeyBinding>()) binding->set_enabled(!more);
}
