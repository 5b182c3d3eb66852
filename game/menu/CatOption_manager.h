#pragma once
// The options panel's second page: the options that suit play to the cat (a filter for a resting
// paw or body, the session length, the creatures' size, the paw-proof lock, prey-like motion). It shows the stored
// choices when the menu starts and stores a choice when the owner makes one; until then the store keeps no entry, and
// the plays read the defaults.
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/core/Cat_options.h"

class CatOption_manager : public eng::Behaviour<CatOption_manager> {
public:
    static constexpr std::string_view kType = "CatOption_manager";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"btn_rest_on", &CatOption_manager::btn_rest_on},
                          eng::RefField{"btn_rest_off", &CatOption_manager::btn_rest_off},
                          eng::RefField{"btn_lockhold_on", &CatOption_manager::btn_lockhold_on},
                          eng::RefField{"btn_lockhold_off", &CatOption_manager::btn_lockhold_off},
                          eng::RefField{"btn_preymotion_on", &CatOption_manager::btn_preymotion_on},
                          eng::RefField{"btn_preymotion_off", &CatOption_manager::btn_preymotion_off},
                          eng::RefField{"session_buttons", &CatOption_manager::session_buttons},
                          eng::RefField{"size_buttons", &CatOption_manager::size_buttons},
                          eng::RefField{"page_first", &CatOption_manager::page_first},
                          eng::RefField{"page_more", &CatOption_manager::page_more},
                          eng::RefField{"menu_back_key", &CatOption_manager::menu_back_key}};
    }

    eng::Ref<eng::Node> btn_rest_on, btn_rest_off;
    eng::Ref<eng::Node> btn_lockhold_on, btn_lockhold_off;
    eng::Ref<eng::Node> btn_preymotion_on, btn_preymotion_off;
    // Each carries a Btn_targetVal with its minutes (0 for unlimited) or its size (1 to 3).
    std::vector<eng::Ref<eng::Node>> session_buttons;
    std::vector<eng::Ref<eng::Node>> size_buttons;
    eng::Ref<eng::Node> page_first, page_more;
    // The menu's back key, which the second page's own back key stands in for while it shows.
    eng::Ref<eng::Node> menu_back_key;

    void start() override;
    const eng::HandlerTable& handlers() const override;

    void onClick_rest_on() { set_rest_filter(true); }
    void onClick_rest_off() { set_rest_filter(false); }
    void onClick_lockhold_on() { set_lock_hold(true); }
    void onClick_lockhold_off() { set_lock_hold(false); }
    void onClick_preymotion_on() { set_prey_motion(true); }
    void onClick_preymotion_off() { set_prey_motion(false); }
    void onClick_session(eng::Node* btn);
    void onClick_size(eng::Node* btn);
    void onClick_more_options() { show_page(true); }
    void onClick_first_options() { show_page(false); }

private:
    void set_rest_filter(bool on);
    void set_lock_hold(bool on);
    void set_prey_motion(bool on);
    void show(const Cat_options& o);
    void show_page(bool more);
};
