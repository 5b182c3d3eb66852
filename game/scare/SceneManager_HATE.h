#pragma once
// The scare play's controller: takes the chosen scare set and keeps exactly one scare object in
// play, copying the set's templates in turn for as long as the scene lasts.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "game/core/SceneObj_manager.h"
#include "game/core/Statics.h"

class SceneManager_HATE : public eng::Behaviour<SceneManager_HATE> {
public:
    static constexpr std::string_view kType = "SceneManager_HATE";
    using ObjSet = std::vector<eng::Ref<eng::Node>>;

    HATE_MODE mode = HATE_MODE::ZOMIBE;
    ObjSet zombie_set;
    ObjSet wolf_set;
    ObjSet cat_set;
    ObjSet vacuum_set;
    // Names one of the four sets above rather than pointing at it, so that a copy of this
    // component plays its own set.
    ObjSet SceneManager_HATE::*target_playSet = nullptr;
    std::int32_t obj_index = 0;
    // Cleared when the owner's session length is up: the object in play is the last.
    bool is_sending = true;
    std::optional<SceneObj_manager> ugm;

    static constexpr double kSpawnCheckSeconds = 0.25;

    void awake() override;
    void start() override;
    eng::Routine IEnum_operate_game();
    // The set in play, or null when none was selected.
    ObjSet* play_set();
};
