#pragma once
// The menu's panel transitions: the restore of the panel left from, the slide to the like or
// hate panel, and the back action that walks one step back or quits from the main panel.
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/routine.h"

class SceneManager_main;

class SubFuncs_SceneManagerMain : public eng::Behaviour<SubFuncs_SceneManagerMain> {
public:
    static constexpr std::string_view kType = "SubFuncs_SceneManagerMain";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"sceneManager", &SubFuncs_SceneManagerMain::sceneManager}};
    }

    eng::Ref<SceneManager_main> sceneManager;

    static constexpr float kInView = 0.0f;
    static constexpr float kMainParked = 572.0f;
    static constexpr float kSentAway = 888.0f;

    void start() override;
    void set_ini_pos_accordingly();
    eng::Routine IEnum_goto_targetUI(eng::Node* btnObj, eng::Node* mainUI, eng::Node* targetUI, float aniTime);
    eng::Routine IEnum_operate_backKey(eng::Node* btnOBj, float aniTime);
    eng::Routine IEnum_backto_mainUI(eng::Node* btnObj, eng::Node* mainUI, eng::Node* goodUI, eng::Node* scareUI,
                                     float aniTime, float targetY);

private:
    SceneManager_main& manager();
};

// Switches the button message of a button node on or off.
void set_button_enabled(eng::Node* btn, bool on);
