#pragma once
// Turns touches on the chase play screen into click effects, and touches on chase objects into
// hits: a hit effect, a shake, a vibration, a crunch and the object's dying sequence.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "engine/device/mixer.h"
#include "engine/ui/ui_root.h"
#include "game/chase/Rest_filter.h"
#include "game/core/Cat_options.h"
#include "game/core/SceneObj_manager.h"

class TouchEffect_manager : public eng::Behaviour<TouchEffect_manager> {
public:
    static constexpr std::string_view kType = "TouchEffect_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"target_uiroot", &TouchEffect_manager::target_uiroot},
                          eng::RefField{"prefab_click_effect", &TouchEffect_manager::prefab_click_effect},
                          eng::RefField{"prefab_Hit_effect", &TouchEffect_manager::prefab_Hit_effect},
                          eng::RefField{"prefab_hit_effects", &TouchEffect_manager::prefab_hit_effects},
                          eng::RefField{"ui_parent_obj", &TouchEffect_manager::ui_parent_obj},
                          eng::RefField{"click_effects_", &TouchEffect_manager::click_effects_}};
    }

    eng::Ref<eng::UIRoot> target_uiroot;
    bool is_stop = false;
    int fixed_width = 2000;
    eng::Ref<eng::Node> prefab_click_effect;
    eng::Ref<eng::Node> prefab_Hit_effect;
    std::vector<eng::Ref<eng::Node>> prefab_hit_effects;
    int prefab_hit_effect_index = 0;
    eng::Ref<eng::Node> ui_parent_obj;
    eng::ClipRef audio_crunsh;
    eng::ClipRef audio_touch;
    float ratioX = 0.0f;
    float ratioY = 0.0f;
    std::optional<SceneObj_manager> ugm;
    int hit_obj_size = 588;
    Cat_options cat_options;

    // Held fingers leave an effect each frame, which goes after 0.35 s of scaled time: ten fingers at
    // 60 frames a second keep 220. Near a time scale of 0 none goes; past this many the oldest does.
    static constexpr std::size_t kMostClickEffects = 256;

    void awake() override;
    void start() override;
    eng::Routine IEnum_start_touchEffect();
    eng::Vec3 screenPos_to_uiPos(float ratioX, float ratioY, eng::Vec3 clicked_pos) const;
    void make_effect_at_new_touch(const std::vector<eng::Touch>& last_touch_list,
                                  const std::vector<eng::Touch>& current_touch_list);
    eng::Node& get_next_prefab_Hit_effect();

private:
    // The ratios of screen pixels to UI units, for the screen as it is now.
    void follow_screen();
    void hit(eng::Node& h, eng::Vec3 u, int size_factor, float screen_x);
    void click_effect(eng::Vec3 u);
    void play_at(const eng::ClipRef& clip, float screen_x);
    void touch_path(std::vector<eng::Touch>& previous);
    void mouse_path();
    void hit_or_click_at(eng::Vec2 p);
    // Prey-like motion: the creatures near each paw take fright (one hit this frame stands still).
    void alarm_prey(const std::vector<eng::Touch>& touches);

    Rest_filter rest_filter_;
    std::vector<eng::Ref<eng::Node>> click_effects_;  // oldest first; gone ones read as none
    // The fingers down in the last frame, to tell a paw landing from one held.
    std::vector<int> paw_fingers_;
};
