/*
 * Holds the menu's shared state: the panel nodes, two manager prefabs, the helper in subFuncs and
 * the mode that tells which panel counts as current. SubFuncs_SceneManagerMain works on this state
 * from outside: it reads the panel references, moves the nodes and writes uI_MODE back. Its back
 * action also asks panels_sliding() before it starts a slide. A change to a panel field or to the
 * mode therefore has to be followed there too.
 */
#pragma once
// The menu's controller: places the five panels, restores the one the owner left from, and
// answers the menu's buttons.
#include <cstdint>
#include <string_view>

#include "engine/core/node.h"
#include "game/core/Statics.h"

// Declared only, because the two classes refer to each other; code that calls into the helper
// needs its full header.
class SubFuncs_SceneManagerMain;

class SceneManager_main : public eng::Behaviour<SceneManager_main> {
public:
    static constexpr std::string_view kType = "SceneManager_main";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"mainUI", &SceneManager_main::mainUI},
                          eng::RefField{"likeUI", &SceneManager_main::likeUI},
                          eng::RefField{"hateUI", &SceneManager_main::hateUI},
                          eng::RefField{"optionUI", &SceneManager_main::optionUI},
                          eng::RefField{"infoUI", &SceneManager_main::infoUI},
                          eng::RefField{"baseUI", &SceneManager_main::baseUI},
                          eng::RefField{"TotalSet_manager_obj_prefab", &SceneManager_main::TotalSet_manager_obj_prefab},
                          eng::RefField{"admanager_obj_prefab", &SceneManager_main::admanager_obj_prefab},
                          eng::RefField{"subFuncs", &SceneManager_main::subFuncs}};
    }

    enum class MODE : std::int32_t { NORMAL = 0, OPTION_DIRECTLY = 1 };

    // The back action sets this when a slide starts, not when it ends, so during a slide it
    // already names the arriving panel.
    UI_MODE uI_MODE = UI_MODE::MAIN_UI;
    MODE mode = MODE::NORMAL;
    // Its local y is 0 in view and 572 while the like or hate panel stands in its place.
    eng::Ref<eng::Node> mainUI;
    eng::Ref<eng::Node> likeUI;
    eng::Ref<eng::Node> hateUI;
    eng::Ref<eng::Node> optionUI;
    eng::Ref<eng::Node> infoUI;
    eng::Ref<eng::Node> baseUI;
    eng::Ref<eng::Node> TotalSet_manager_obj_prefab;
    eng::Ref<eng::Node> admanager_obj_prefab;
    eng::Ref<SubFuncs_SceneManagerMain> subFuncs;

    static constexpr float kSlideTime = 0.58f;
    static constexpr float kPanelTime = 0.5f;

    void start() override;
    const eng::HandlerTable& handlers() const override;

    void onclick_goLike(eng::Node* btnObj);
    void onClick_goScare(eng::Node* btnObj);
    void onClick_goBack(eng::Node* btnObj);
    void onClick_goto_game(eng::Node* btnObj);
    void onClick_option();
    void onClick_close_option();
    void onClick_info();
    void onClick_close_info();
    void onClick_quit();
    void onClick_hate_zombie();
    void onClick_hate_wolf();
    void onClick_hate_cat();
    void onClick_hate_vacuum();

    void show_option_directly();
    // A panel slide is running: while it does, panel buttons and the back action are dropped, so
    // that exactly one panel ends in view.
    bool panels_sliding() const;
    void goto_hateScene();
    void operate_ad();

private:
    void slide(eng::Node& leaving, eng::Node& arriving, float leaving_y, float arriving_y, float time);
    std::string play_scene() const;
};
