/*
 * Moves the menu's panels by tweening their local y, and keeps the manager's uI_MODE in step with
 * what is in view. On a return to the menu the panels are placed at once, without a tween. Later
 * moves are routines that switch the pressed button off, start tweens of equal length, wait that
 * length and switch the button on again. The back action picks its slide from uI_MODE and hands it
 * to the same return routine with different panels.
 */
#include "game/menu/SubFuncs_SceneManagerMain.h"

#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/world.h"
#include "engine/ui/button_message.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/Tween_shortcuts.h"
#include "game/menu/SceneManager_main.h"

void set_button_enabled(eng::Node* btn, bool on) {
    auto& b = eng::require<eng::ButtonMessage>(btn, "a menu button has no button message");
    b.set_enabled(on);
}

// Looks the manager up on the same node when the reference is still empty, so callers need not
// wait for start().
SceneManager_main& SubFuncs_SceneManagerMain::manager() {
    if (!sceneManager) sceneManager = node().get<SceneManager_main>();
    return *sceneManager;
}

void SubFuncs_SceneManagerMain::start() { sceneManager = node().get<SceneManager_main>(); }

void SubFuncs_SceneManagerMain::set_ini_pos_accordingly() {
    // For the main panel nothing is moved, and the positions and uI_MODE stay as they were laid
    // out.
    if (Statics::last_UI_mode == UI_MODE::MAIN_UI) return;
    sceneManager = node().get<SceneManager_main>();
    SceneManager_main& m = manager();
    SceneObj_manager ugm(world());
    ugm.set_local_y(*m.mainUI, kMainParked);
    if (Statics::last_UI_mode == UI_MODE::LIKE_UI) {
        // The mode has to change with the position, or the back action would take the main panel
        // as current and quit.
        m.uI_MODE = UI_MODE::LIKE_UI;
        ugm.set_local_y(*m.likeUI, kInView);
    } else if (Statics::last_UI_mode == UI_MODE::HATE_UI) {
        m.uI_MODE = UI_MODE::HATE_UI;
        ugm.set_local_y(*m.hateUI, kInView);
    }
}

eng::Routine SubFuncs_SceneManagerMain::IEnum_goto_targetUI(eng::Node* btnObj, eng::Node* mainUI, eng::Node* targetUI,
                                                            float aniTime) {
    // The wait below spans many frames, so the button is held through a Ref and not through the
    // raw pointer.
    eng::Ref<eng::Node> btn(btnObj);
    set_button_enabled(btnObj, false);
    Tween_shortcuts::Move_local_y(*targetUI, kInView, aniTime, TweenEase::easeOutSine);
    Tween_shortcuts::Move_local_y(*mainUI, kMainParked, aniTime, TweenEase::easeInSine);
    // As long as both tweens, so the button answers again only once the target has arrived.
    co_await eng::wait_seconds(aniTime);
    set_button_enabled(btn.get(), true);
}

eng::Routine SubFuncs_SceneManagerMain::IEnum_backto_mainUI(eng::Node* btnObj, eng::Node* mainUI, eng::Node* goodUI,
                                                            eng::Node* scareUI, float aniTime, float targetY) {
    eng::Ref<eng::Node> btn(btnObj);
    set_button_enabled(btnObj, false);
    // Both side panels are sent to targetY, so the caller need not know which one was in view.
    // Back from the hate panel, for example, sends likeUI and hateUI to 888 while mainUI comes to
    // 0.
    Tween_shortcuts::Move_local_y(*scareUI, targetY, aniTime, TweenEase::easeInSine);
    Tween_shortcuts::Move_local_y(*goodUI, targetY, aniTime, TweenEase::easeInSine);
    Tween_shortcuts::Move_local_y(*mainUI, kInView, aniTime, TweenEase::easeOutSine);
    co_await eng::wait_seconds(aniTime);
    set_button_enabled(btn.get(), true);
}

eng::Routine SubFuncs_SceneManagerMain::IEnum_operate_backKey(eng::Node* btnOBj, float aniTime) {
    SceneManager_main& m = manager();
    // A back press during a slide is dropped, not queued; a second slide would tween the same
    // panels against the first.
    if (m.panels_sliding()) co_return;
    switch (m.uI_MODE) {
        case UI_MODE::MAIN_UI:
            world().log().log("exit");
            world().platform().device->quit();
            break;
        case UI_MODE::LIKE_UI:
        case UI_MODE::HATE_UI:
            m.uI_MODE = UI_MODE::MAIN_UI;
            start_routine(
                IEnum_backto_mainUI(btnOBj, m.mainUI.get(), m.likeUI.get(), m.hateUI.get(), aniTime, kSentAway));
            break;
        case UI_MODE::OPTION_UI:
            m.uI_MODE = UI_MODE::LIKE_UI;
            start_routine(
                IEnum_backto_mainUI(btnOBj, m.likeUI.get(), m.optionUI.get(), m.infoUI.get(), aniTime, kSentAway));
            break;
        case UI_MODE::INFO_UI:
            m.uI_MODE = UI_MODE::MAIN_UI;
            start_routine(
                IEnum_backto_mainUI(btnOBj, m.mainUI.get(), m.optionUI.get(), m.infoUI.get(), aniTime, kSentAway));
            break;
    }
    co_await eng::next_frame();
}
