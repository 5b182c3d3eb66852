/*
 * Runs the main menu as panels moved along their local y, and hands the player's choice to the
 * play scenes through Statics. Start lays the panels out; after that a tap either slides one panel
 * out and another in, or fills Statics and changes the scene. Handlers that open a panel or start
 * a play ignore taps while a panel is moving, so their slides do not overlap. When a play asked
 * for the options directly, only the options panel shows, and closing it leads back to a play
 * scene.
 */
#include "game/menu/SceneManager_main.h"

#include "engine/core/platform.h"
#include "engine/core/require.h"
#include "engine/core/tweener.h"
#include "engine/core/world.h"
#include "game/ads/menu_ads.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/TotalSet_manager.h"
#include "game/core/Tween_shortcuts.h"
#include "game/core/button_values.h"
#include "game/menu/SubFuncs_SceneManagerMain.h"

namespace {
// The options and info panels rest at kShown when in view, and a panel leaving through slide()
// goes to kParked. The main and like panels rest at 0 instead, which is why the closing slides
// pass 0.0f.
constexpr float kParked = 768.0f;
constexpr float kShown = -38.0f;
constexpr const char* kHatePlay = "HatePlay";
}  // namespace

const eng::HandlerTable& SceneManager_main::handlers() const {
    static const eng::HandlerTable t = eng::HandlerTable()
                                           .on("onclick_goLike", &SceneManager_main::onclick_goLike)
                                           .on("onClick_goScare", &SceneManager_main::onClick_goScare)
                                           .on("onClick_goBack", &SceneManager_main::onClick_goBack)
                                           .on("onClick_goto_game", &SceneManager_main::onClick_goto_game)
                                           .on("onClick_option", &SceneManager_main::onClick_option)
                                           .on("onClick_close_option", &SceneManager_main::onClick_close_option)
                                           .on("onClick_info", &SceneManager_main::onClick_info)
                                           .on("onClick_close_info", &SceneManager_main::onClick_close_info)
                                           .on("onClick_quit", &SceneManager_main::onClick_quit)
                                           .on("onClick_hate_zombie", &SceneManager_main::onClick_hate_zombie)
                                           .on("onClick_hate_wolf", &SceneManager_main::onClick_hate_wolf)
                                           .on("onClick_hate_cat", &SceneManager_main::onClick_hate_cat)
                                           .on("onClick_hate_vacuum", &SceneManager_main::onClick_hate_vacuum);
    return t;
}

std::string SceneManager_main::play_scene() const { return Statics::is_mobile ? "GamePlay_ios" : "GamePlay"; }

void SceneManager_main::start() {
    world().platform().device->set_orientation(eng::Orientation::portrait);
    SceneObj_manager ugm(world());
    // The plain layout comes first, so that set_ini_pos_accordingly below has the last word on
    // where the panels stand.
    ugm.set_local_y(*mainUI, 0.0f);
    ugm.set_local_y(*likeUI, SubFuncs_SceneManagerMain::kSentAway);
    ugm.set_local_y(*hateUI, SubFuncs_SceneManagerMain::kSentAway);
    world().platform().device->set_sleep_timeout(eng::kSleepNever);
    operate_ad();
    // Kept in a field because the like, scare and back handlers start their routines on it later.
    subFuncs = node().get<SubFuncs_SceneManagerMain>();
    subFuncs->set_ini_pos_accordingly();
    if (Statics::is_go_to_option_directly) {
        mainUI->set_active(false);
        baseUI->set_active(false);
        // Cleared at once, so that the next menu start is a normal one; `mode` remembers the
        // direct opening for this visit.
        Statics::is_go_to_option_directly = false;
        mode = MODE::OPTION_DIRECTLY;
        show_option_directly();
        // Leaves before the set rotation is destroyed: closing the options goes back to a play
        // without choosing a set again, so the one held in Statics must survive.
        return;
    }
    // A normal start drops the rotation left by an earlier mixed play, since the next play begins
    // with a new choice.
    if (eng::Node* rotation = Statics::total_set_obj.get()) world().destroy(*rotation);
}

void SceneManager_main::operate_ad() { menu_start_ads(*this, admanager_obj_prefab.get()); }

// Whichever play the options came from, they alone are in view and take taps: the placement step
// may have brought the like or the hate panel in.
void SceneManager_main::show_option_directly() {
    for (eng::Node* panel : {likeUI.get(), hateUI.get(), infoUI.get()}) panel->set_active(false);
    SceneObj_manager(world()).set_local_y(*optionUI, kShown);
}

bool SceneManager_main::panels_sliding() const {
    const eng::Tweener& tweens = world().tweens();
    // Looks at all five panels and not just the two a tap would move, because the slide under way
    // may belong to another pair.
    for (const auto* panel : {&mainUI, &likeUI, &hateUI, &optionUI, &infoUI})
        if (tweens.any_running(**panel)) return true;
    return false;
}

// Both moves start together and take the same time: the leaving panel speeds up on its way out,
// the arriving one slows down into place.
void SceneManager_main::slide(eng::Node& leaving, eng::Node& arriving, float leaving_y, float arriving_y, float time) {
    Tween_shortcuts::Move_local_y(leaving, leaving_y, time, TweenEase::easeInSine);
    Tween_shortcuts::Move_local_y(arriving, arriving_y, time, TweenEase::easeOutSine);
}

void SceneManager_main::onclick_goLike(eng::Node* btnObj) {
    if (panels_sliding()) return;
    // Changes at the tap and not at the end of the slide, so a play started from the new panel
    // records that panel in last_UI_mode.
    uI_MODE = UI_MODE::LIKE_UI;
    subFuncs->start_routine(subFuncs->IEnum_goto_targetUI(btnObj, mainUI.get(), likeUI.get(), kSlideTime));
}

void SceneManager_main::onClick_goScare(eng::Node* btnObj) {
    if (panels_sliding()) return;
    uI_MODE = UI_MODE::HATE_UI;
    subFuncs->start_routine(subFuncs->IEnum_goto_targetUI(btnObj, mainUI.get(), hateUI.get(), kSlideTime));
}

void SceneManager_main::onClick_goBack(eng::Node* btnObj) {
    // Options opened from a play have nothing behind them to step back to: back is their close.
    if (mode == MODE::OPTION_DIRECTLY) {
        onClick_close_option();
        return;
    }
    subFuncs->start_routine(subFuncs->IEnum_operate_backKey(btnObj, kSlideTime));
}

void SceneManager_main::onClick_goto_game(eng::Node* btnObj) {
    if (panels_sliding()) return;
    SceneObj_manager ugm(world());
    // Copied before the scene changes, because uI_MODE belongs to this component while Statics is
    // shared beyond it.
    Statics::last_UI_mode = uI_MODE;
    auto& info = eng::require<TargetSet_info>(btnObj, "a like-set button has no TargetSet_info");
    // A button without a set means mixed play: a rotation is created, kept in Statics for later,
    // and its first set is the one to begin with. A button with a set gives normal play with that
    // set alone.
    if (!info.target_anim_set) {
        Statics::game_mode = GAME_MODE::MIXED;
        eng::Node& rotation =
            ugm.creat_gameObject_from_prefab(*TotalSet_manager_obj_prefab, nullptr, "TotalSet_manager_obj", nullptr);
        Statics::total_set_obj = &rotation;
        auto* sets = rotation.get<TotalSet_manager>();
        // Tested before element 0 is read, which an empty list does not have.
        if (!sets || sets->obj_set_managers.empty()) eng::throw_missing("the set rotation lists no object set");
        Statics::target_obj_set_info = sets->obj_set_managers[0];
    } else {
        Statics::game_mode = GAME_MODE::NORMAL;
        Statics::target_obj_set_info =
            &eng::require<Obj_set_manager>(*info.target_anim_set, "a set node has no Obj_set_manager");
    }
    // Comes last, so the game mode and the set are both in Statics before the move is asked for.
    ugm.move_to_scene(play_scene());
}

void SceneManager_main::onClick_option() {
    if (panels_sliding()) return;
    uI_MODE = UI_MODE::OPTION_UI;
    // Options open from the like panel: it goes to 768 while the options come to -38. Closing them
    // reverses this, with the like panel returning to 0.
    slide(*likeUI, *optionUI, kParked, kShown, kPanelTime);
}

void SceneManager_main::onClick_close_option() {
    // Handled ahead of the sliding test because this way out changes the scene and moves no panel.
    if (mode == MODE::OPTION_DIRECTLY) {
        SceneObj_manager ugm(world());
        // Options opened from the scare play go back to it: a chase play there would have no set.
        const bool from_scare = ugm.get_previous_sceneName() == kHatePlay;
        ugm.move_to_scene(from_scare ? kHatePlay : play_scene());
        return;
    }
    if (panels_sliding()) return;
    uI_MODE = UI_MODE::LIKE_UI;
    slide(*optionUI, *likeUI, kParked, 0.0f, kPanelTime);
}

void SceneManager_main::onClick_info() {
    if (panels_sliding()) return;
    uI_MODE = UI_MODE::INFO_UI;
    slide(*mainUI, *infoUI, kParked, kShown, kPanelTime);
}

void SceneManager_main::onClick_close_info() {
    if (panels_sliding()) return;
    // Info opens from the main panel, not the like panel, so closing it returns the mode and the
    // view there.
    uI_MODE = UI_MODE::MAIN_UI;
    slide(*infoUI, *mainUI, kParked, 0.0f, kPanelTime);
}

void SceneManager_main::onClick_quit() {
    world().log().log("Quit");
    world().platform().device->quit();
}

// The caller must set hate_MODE first, as this only saves the panel and asks for the scene.
void SceneManager_main::goto_hateScene() {
    Statics::last_UI_mode = uI_MODE;
    SceneObj_manager(world()).move_to_scene(kHatePlay);
}

void SceneManager_main::onClick_hate_zombie() {
    if (panels_sliding()) return;
    Statics::hate_MODE = HATE_MODE::ZOMIBE;
    goto_hateScene();
}

void SceneManager_main::onClick_hate_wolf() {
    if (panels_sliding()) return;
    Statics::hate_MODE = HATE_MODE::WOLF;
    goto_hateScene();
}

// The cat and vacuum buttons store their values crosswise; the menu's pictures follow suit.
void SceneManager_main::onClick_hate_cat() {
    if (panels_sliding()) return;
    // The exchange holds only as a pair: setting CAT here without changing onClick_hate_vacuum
    // would make both buttons store the same value.
    Statics::hate_MODE = HATE_MODE::VACUUM;
    goto_hateScene();
}

void SceneManager_main::onClick_hate_vacuum() {
    if (panels_sliding()) return;
    Statics::hate_MODE = HATE_MODE::CAT;
    goto_hateScene();
}
