/*
 * Switches the play screen between locked and unlocked and leaves it for the menu. Taps arrive at
 * onClick_lockBtn(), while update() feeds the held press to hold_ when the paw-proof option is on;
 * both end in make_unlocked() or make_locked(). Unlocking starts a countdown routine that keeps
 * its number in the label's text and locks again when it runs out. lock_status is the shared state
 * that tells the routine to stop after a lock by hand.
 */
#include "game/play_ui/catGame_ui_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/world.h"
#include "engine/ui/button_message.h"
#include "engine/ui/click_router.h"
#include "engine/ui/widget.h"
#include "game/core/Statics.h"

const eng::HandlerTable& catGame_ui_manager::handlers() const {
    static const eng::HandlerTable t = eng::HandlerTable()
                                           .on("onClick_lockBtn", &catGame_ui_manager::onClick_lockBtn)
                                           .on("onClick_close", &catGame_ui_manager::onClick_close)
                                           .on("onClick_option", &catGame_ui_manager::onClick_option);
    return t;
}

const char* catGame_ui_manager::menu_scene() { return Statics::is_mobile ? "main_ios" : "main"; }

void catGame_ui_manager::start() {
    ugm.emplace(world());
    // Read once here, so a change in the store takes effect at the next start of this screen.
    cat_options = Cat_options::load(*world().platform().prefs);
    label_timeRemained->node().set_active(false);
    rightUP_btns_obj->set_active(false);
}

void catGame_ui_manager::update() {
    if (!cat_options.lock_hold) return;
    const eng::ButtonMessage* lock = btn_lock ? btn_lock->get<eng::ButtonMessage>() : nullptr;
    // The press must land where the click router finds the lock button itself; without a lock
    // button no press counts.
    const auto on_lock = [&](eng::Vec2 p) { return lock && eng::ClickRouter::ui_button_at(world(), p) == lock; };
    const double now = world().clock().real_time;
    // Called while unlocked too, so fingers already down are known and cannot pass for new presses
    // after locking.
    const bool held =
        hold_.held(world().platform().input, now, static_cast<float>(world().platform().screen.width), on_lock);
    if (held && lock_status == LOCK_STATUS::LOCKED) make_unlocked();
    show_hold_ring(lock_status == LOCK_STATUS::LOCKED ? hold_.progress(now) : std::nullopt);
}

void catGame_ui_manager::show_hold_ring(std::optional<double> progress) {
    // Only whole steps already held show, so a paw's quick tap leaves the ring unseen.
    const int steps = static_cast<int>(img_hold_ring.size());
    // With 8 pictures, progress 0.1 gives step 0 and hides the ring, while 0.5 gives step 4 and
    // shows the picture at index 3. An empty list keeps the ring hidden.
    const int step = progress ? std::min(steps, static_cast<int>(*progress * steps)) : 0;
    lock_hold_ring->node().set_active(step > 0);
    if (step > 0) lock_hold_ring->set_texture(img_hold_ring[step - 1]);
}

void catGame_ui_manager::show_lock_picture(const std::string& picture) {
    auto& tex = eng::require<eng::UITexture>(*btn_lock, "the lock button has no texture widget");
    tex.set_texture(picture);
}

void catGame_ui_manager::onClick_lockBtn() {
    if (lock_status == LOCK_STATUS::UNLOCKED) {
        make_locked();
        // The tap that locks must not open the lock again by staying on it.
        hold_.cancel();
    } else if (!cat_options.lock_hold) {
        make_unlocked();
    }
}

void catGame_ui_manager::make_unlocked() {
    // Set before the countdown starts, since that routine ends as soon as it sees LOCKED.
    lock_status = LOCK_STATUS::UNLOCKED;
    show_lock_picture(img_unlock);
    rightUP_btns_obj->set_active(true);
    label_timeRemained->node().set_active(true);
    label_timeRemained->set_text(std::to_string(kCountdownStart));
    start_routine(IEnum_countDown_to_lock());
}

void catGame_ui_manager::make_locked() {
    show_lock_picture(img_lock);
    label_timeRemained->node().set_active(false);
    lock_status = LOCK_STATUS::LOCKED;
    rightUP_btns_obj->set_active(false);
}

eng::Routine catGame_ui_manager::IEnum_countDown_to_lock() {
    float accumulated = 0.0f;
    co_await eng::next_frame();
    for (;;) {
        if (lock_status == LOCK_STATUS::LOCKED) co_return;
        accumulated += world().clock().delta;
        if (accumulated >= 1.0f) {
            // Any time beyond the full second is dropped. From 5 the label steps down to 0, and
            // the tick after that locks, so the controls stay for a little over six seconds of
            // clock time.
            accumulated = 0.0f;
            const std::string& text = label_timeRemained->text();
            // Stays 0 if the text is not a number, which makes the next tick lock.
            int shown = 0;
            std::from_chars(text.data(), text.data() + text.size(), shown);
            const int next = shown - 1;
            if (next < 0) {
                make_locked();
                co_return;
            }
            label_timeRemained->set_text(std::to_string(next));
        }
        co_await eng::next_frame();
    }
}

eng::Routine catGame_ui_manager::onClick_close() {
    if (ugm->get_currentScene() == "HatePlay") {
        // The scare play is turned to portrait first and given a second before the menu loads;
        // other scenes skip this wait.
        world().platform().device->set_orientation(eng::Orientation::portrait);
        co_await eng::wait_seconds(1.0);
    }
    co_await eng::next_frame();
    ugm->move_to_scene(menu_scene());
}

void catGame_ui_manager::onClick_option() {
    // Set before the scene change, so the flag is in place when the menu starts.
    Statics::is_go_to_option_directly = true;
    ugm->move_to_scene(menu_scene());
}
