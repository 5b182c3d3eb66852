#pragma once
// The bird scene's controller: one visit of the bird from its fly-in to its flight off, after
// which the scene reloads for the next visit; a hit sends the bird away at once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "game/core/SceneObj_manager.h"

class SceneManager_birds : public eng::Behaviour<SceneManager_birds> {
public:
    static constexpr std::string_view kType = "SceneManager_birds";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"current_targetObj", &SceneManager_birds::current_targetObj},
                          eng::RefField{"center_obj", &SceneManager_birds::center_obj}};
    }

    // The bird, with an Animator and a one_bird_manager.
    eng::Ref<eng::Node> current_targetObj;
    // Shares the bird's parent: the landing aims at its local position.
    eng::Ref<eng::Node> center_obj;
    bool is_rotating_to_center = false;
    float rotate_speed = 5.88f;  // radians per second
    std::vector<std::string> aniamtion_strs{"peck", "ruffle", "preen", "sing", "worried"};
    eng::Vec3 last_pos{1.0f};
    std::optional<SceneObj_manager> ugm;

    static constexpr int kCycles = 5;
    // No steering this close to the centre.
    static constexpr float kSteerMinDistance = 1.58f;
    static constexpr float kFlySpeed = 28.0f;
    // Flying off, the scene reloads once the bird is this far from the centre.
    static constexpr float kLeaveDistance = 30.0f;

    void awake() override;
    void start() override;
    void update() override;

    eng::Routine IEnum_check_bird_routine();
    eng::Routine IEnum_make_rotation();
    // A wait of scaled time that turns into the hit reaction once the bird is hit.
    eng::Routine IEnum_wait(float wait_time);
    void anim_all_off(const std::vector<std::string>& all_anim_name, eng::Node& targetObj);
    eng::Routine IEnum_restart(float time);

private:
    eng::Routine idle_pair();
    eng::Routine hit_reaction();
    eng::Routine fly_off();
    void steer();
    void reload_scene();
    eng::Animator& animator() const;
    bool is_hitted() const;
};
