#pragma once
// The chase play's controller: dresses the scene for the chosen set, keeps the field filled one
// object a second, and in mixed mode moves on to the next set after a countdown.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "game/chase/HeightMap_for_flyingObj.h"
#include "game/chase/SubFuncs_game1.h"
#include "game/core/Cat_options.h"
#include "game/core/Obj_set_manager.h"

class SceneManager_game1 : public eng::Behaviour<SceneManager_game1> {
public:
    static constexpr std::string_view kType = "SceneManager_game1";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"obj_Set_Manager", &SceneManager_game1::obj_Set_Manager},
                          eng::RefField{"up_points", &SceneManager_game1::up_points},
                          eng::RefField{"down_points", &SceneManager_game1::down_points},
                          eng::RefField{"left_points", &SceneManager_game1::left_points},
                          eng::RefField{"right_points", &SceneManager_game1::right_points},
                          eng::RefField{"center_points", &SceneManager_game1::center_points},
                          eng::RefField{"bg_ground", &SceneManager_game1::bg_ground},
                          eng::RefField{"label_remainTime_forRandom", &SceneManager_game1::label_remainTime_forRandom},
                          eng::RefField{"heightMap", &SceneManager_game1::heightMap}};
    }

    eng::Ref<Obj_set_manager> obj_Set_Manager;
    eng::Ref<eng::Node> up_points;
    eng::Ref<eng::Node> down_points;
    eng::Ref<eng::Node> left_points;
    eng::Ref<eng::Node> right_points;
    eng::Ref<eng::Node> center_points;
    eng::Ref<eng::Node> bg_ground;
    eng::Ref<eng::Label> label_remainTime_forRandom;
    std::optional<SubFuncs_game1> subFuncs;
    eng::Ref<HeightMap_for_flyingObj> heightMap;
    Cat_options cat_options;
    // Set when the owner's session length is up: no new creature comes and the set stays.
    bool is_session_ending = false;

    static constexpr double kAssetReleaseSeconds = 188.0;
    // The most creatures the spawner aims for, whatever `max_obj` says: the options offer 1 to 5, and a
    // stored value far beyond (a tampered file) would crowd the field past what a frame can hold.
    static constexpr std::int32_t kMostObjects = 50;

    void awake() override;
    void start() override;
    void update() override;
    const eng::HandlerTable& handlers() const override;

    void set_bg();
    void set_bg_sound();
    eng::Routine IEnum_updating();
    eng::Routine IEnum_memory_clear();
    void restart_thisScene_forTEST();

private:
    eng::Routine IEnum_start();
};
