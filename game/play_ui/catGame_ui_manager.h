#pragma once
// The play-screen controls: a lock button always in view; close and options in a group that
// shows only while unlocked, locking again by itself after a countdown from 5. With the owner's
// paw-proof lock a tap only locks: the lock opens for a press held still on it, and a ring round
// the lock fills while it is held, so the owner sees the hold work and how long is left.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/Cat_options.h"
#include "game/core/SceneObj_manager.h"
#include "game/play_ui/Still_press.h"

class catGame_ui_manager : public eng::Behaviour<catGame_ui_manager> {
public:
    static constexpr std::string_view kType = "catGame_ui_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"rightUP_btns_obj", &catGame_ui_manager::rightUP_btns_obj},
                          eng::RefField{"label_timeRemained", &catGame_ui_manager::label_timeRemained},
                          eng::RefField{"btn_lock", &catGame_ui_manager::btn_lock},
                          eng::RefField{"lock_hold_ring", &catGame_ui_manager::lock_hold_ring}};
    }

    enum class LOCK_STATUS : std::int32_t { LOCKED = 0, UNLOCKED = 1 };
    enum class SOUND_STATUS : std::int32_t { SOUND_ON = 0, SOUND_OFF = 1 };

    LOCK_STATUS lock_status = LOCK_STATUS::LOCKED;
    SOUND_STATUS sound_status = SOUND_STATUS::SOUND_ON;
    eng::Ref<eng::Node> rightUP_btns_obj;
    eng::Ref<eng::Label> label_timeRemained;
    eng::Ref<eng::Node> btn_lock;
    eng::Ref<eng::UITexture> lock_hold_ring;
    std::string img_lock;
    std::string img_unlock;
    std::string img_sound_on;
    std::string img_sound_off;
    // The hold ring's steps, from the first sliver to the full ring.
    std::vector<std::string> img_hold_ring;
    std::optional<SceneObj_manager> ugm;
    Cat_options cat_options;

    static constexpr int kCountdownStart = 5;

    void start() override;
    void update() override;
    const eng::HandlerTable& handlers() const override;

    void onClick_lockBtn();
    void make_unlocked();
    void make_locked();
    eng::Routine IEnum_countDown_to_lock();
    eng::Routine onClick_close();
    void onClick_option();

private:
    Still_press hold_;
    void show_lock_picture(const std::string& picture);
    void show_hold_ring(std::optional<double> progress);
    static const char* menu_scene();
};
