#include "content/menu/menu_scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

#include "content/chase/set_records.h"
#include "content/chase/sets.h"
#include "content/common/build.h"
#include "content/common/ui_build.h"
#include "content/localization/localization.h"
#include "content/menu/catch_log_screen.h"
#include "content/menu/menu_style.h"
#include "content/scare/scare_records.h"
#include "content/sound/clips.h"
#include "engine/audio/audio.h"
#include "engine/core/camera.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/button_message.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/ui_root.h"
#include "game/ads/Ad_manager.h"
#include "game/catch_log/CatchLog_screen.h"
#include "game/chase/set_fallback.h"
#include "game/core/button_values.h"
#include "game/menu/CatOption_manager.h"
#include "game/menu/Menu_links.h"
#include "game/menu/Option_manager.h"
#include "game/menu/SceneManager_main.h"
#include "game/menu/SubFuncs_SceneManagerMain.h"
#include "game/screen/Banner_clearance.h"

namespace content {

namespace {

using eng::Node;
using eng::Vec2;

// Panels slide in units eight times the UI's own, so that the parking offsets (572, 768, 888)
// keep a panel clear of even a very tall screen; their content is laid out in UI units.
constexpr float kPanelUnit = 8.0f;
// Every panel's card, in UI units; everything of a panel lies on it.
constexpr int kCardHeight = 2500;

struct Menu {
    Node* root;
    Node* manager;
    Node* options;
    Node* links;
};

// Makes a panel parked at its sent-away offset and returns the content node inside it, not the
// panel; callers reach the sliding node through parent(). The content is scaled by 1/8, which
// cancels the 8 of the common parent, so its children can use plain UI units.
Node& panel(Node& panels, const char* name, float content_y) {
    Node& p = panels.add_child(name);
    p.add<eng::Panel>();
    p.set_local_position({0, SubFuncs_SceneManagerMain::kSentAway, 0});
    Node& content = p.add_child("content");
    content.set_local_scale({1 / kPanelUnit, 1 / kPanelUnit, 1});
    // This offset is still in the panel's own units: 38 moves the content by 38 * 8 = 304 UI
    // units.
    content.set_local_position({0, content_y, 0});
    picture(content, "panel_card", 1900, kCardHeight, rgb(70, 50, 110, 235), 5);
    return content;
}

void title(Node& content, const char* name, const char* code) {
    localized(text(content, name, "", {0, 1100}, 120, 30, kMenuTitle), code);
}

std::string upper(const std::string& s) {
    std::string out;
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // so the character passes through unsigned char first.
    for (char c : s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void main_panel(Node& c, Node& m, Node& links) {
    title(c, "title_main", "MENU_TITLE");
    // Under the game's name, the room above the first button holds its picture.
    Node& art = c.add_child("title_art");
    art.set_local_position({0, 824, 0});
    picture(art, "title_art", 1500, 400, eng::Vec4(1.0f), 10);
    button(c, "btn_like", {0, 450}, 1100, 340, "ic_like", kMenuButton, m, "onclick_goLike", "MENU_LIKE");
    button(c, "btn_scare", {0, 0}, 1100, 340, "ic_scare", kMenuButton, m, "onClick_goScare", "MENU_HATE");
    button(c, "btn_info", {-300, -500}, 380, 300, "ic_info", kMenuButton, m, "onClick_info", "MENU_INFO");
    button(c, "btn_bird", {300, -500}, 380, 300, "ic_bird", kMenuButton, links, "onClick_goBird", "BIRD_BUTTON");
    button(c, "btn_quit", {0, -950}, 380, 220, "ic_quit", kMenuButton, m, "onClick_quit", "MENU_QUIT");
}

// Room under a button for its caption, in UI units.
constexpr float kCaptionRoom = 100.0f;

struct Grid {
    int w, h;
    std::vector<Vec2> at;
};

// Two buttons a row from `top` down, a last odd one centred, within `room` captions included.
// Where the rows do not fit at `full` size the buttons shrink, keeping their shape and the gap
// between rows, so that any number of sets finds its place.
Grid two_columns(std::size_t count, float top, float room, Vec2 full, float row_gap) {
    const auto rows = static_cast<float>((count + 1) / 2);
    const float h = std::min(full.y, (room - kCaptionRoom - row_gap * (rows - 1.0f)) / std::max(rows, 1.0f));
    Grid g{static_cast<int>(std::lround(full.x * h / full.y)), static_cast<int>(std::lround(h)), {}};
    for (std::size_t i = 0; i < count; ++i) {
        const bool alone = i + 1 == count && i % 2 == 0;
        const float x = alone ? 0.0f : (i % 2 == 0 ? -450.0f : 450.0f);
        g.at.push_back({x, top - h / 2 - static_cast<float>(i / 2) * (h + row_gap)});
    }
    return g;
}

void like_panel(Node& c, Node& m, const std::vector<Node*>& sets) {
    title(c, "title_like", "MENU_LIKE");
    const std::vector<CreatureSetRecord>& records = creature_set_records();
    const Grid g = two_columns(records.size(), 930, 1400, {760, 340}, 140);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Node& b = button(c, "btn_like_" + records[i].name, g.at[i], g.w, g.h, records[i].icon, kMenuButton, m,
                         "onClick_goto_game", text_code(records[i]));
        b.add<TargetSet_info>().target_anim_set = sets.at(i);
    }
    Node& mixed = button(c, "btn_like_mixed", {0, -640}, 1000, 280, "ic_mixed", kMenuButton, m, "onClick_goto_game",
                         "MENU_MIXED");
    mixed.add<TargetSet_info>();
    button(c, "btn_like_options", {-450, -990}, 380, 200, "ic_options", kMenuButton, m, "onClick_option",
           "MENU_OPTIONS");
    button(c, "btn_like_back", {450, -990}, 380, 200, "ic_back", kMenuButton, m, "onClick_goBack", "MENU_BACK");
}

void hate_panel(Node& c, Node& m) {
    title(c, "title_hate", "MENU_HATE");
    const std::vector<ScareSetRecord>& records = scare_set_records();
    const Grid g = two_columns(records.size(), 790, 1230, {760, 480}, 170);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ScareSetRecord& r = records[i];
        button(c, r.button, g.at[i], g.w, g.h, r.icon, kMenuButton, m, r.handler, r.caption);
    }
    button(c, "btn_hate_back", {0, -900}, 380, 200, "ic_back", kMenuButton, m, "onClick_goBack", "MENU_BACK");
}

void option_row(Node& c, Node& options, const char* prefix, const char* icon, const char* handler, float y,
                std::vector<Node*>& out) {
    for (int i = 1; i <= 5; ++i) {
        Node& b = button(c, std::string(prefix) + std::to_string(i), {-720.0f + (i - 1) * 360.0f, y}, 300, 240,
                         std::string(icon) + std::to_string(i), kMenuButton, options, handler);
        b.add<Btn_targetVal>().val = i;
        out.push_back(&b);
    }
}

// A row of buttons that each carry the value they choose.
std::vector<eng::Ref<Node>> value_row(Node& c, Node& options, const std::string& prefix, const char* handler,
                                      std::initializer_list<int> values, float y, int w) {
    std::vector<eng::Ref<Node>> row;
    const float step = static_cast<float>(w) + 60.0f;
    float x = -0.5f * step * static_cast<float>(values.size() - 1);
    for (int v : values) {
        const std::string name = prefix + std::to_string(v);
        Node& b =
            button(c, "btn_" + name, {x, y}, w, 240, "ic_" + name, kMenuButton, options, handler, "OPT_" + upper(name));
        b.add<Btn_targetVal>().val = v;
        row.emplace_back(&b);
        x += step;
    }
    return row;
}

// An option of two buttons, on and off, under its caption centred at `x`: half a row wide, so two
// share a row.
std::pair<Node*, Node*> half_row_switch(Node& c, Node& options, const std::string& name, const char* caption, float x,
                                        float y) {
    localized(text(c, "label_" + name, "", {x, y}, 72, 30), caption);
    std::pair<Node*, Node*> out;
    for (bool on : {true, false}) {
        const std::string state = on ? "_on" : "_off";
        Node& b =
            button(c, "btn_" + name + state, {x + (on ? -195.0f : 195.0f), y - 170}, 330, 240, "ic_" + name + state,
                   kMenuButton, options, "onClick_" + name + state, on ? "OPT_ON" : "OPT_OFF");
        (on ? out.first : out.second) = &b;
    }
    return out;
}

// The second page, in view instead of the first while the owner looks at it; four rows, each a
// little closer than the first page's, to leave the back button clear.
void cat_options_page(Node& panel_content, Node& options_node) {
    auto& o = options_node.add<CatOption_manager>();
    Node& c = panel_content.add_child("option_page_more");
    localized(text(c, "label_rest", "", {0, 960}, 72, 30), "OPT_REST");
    o.btn_rest_on = &button(c, "btn_rest_on", {-300, 790}, 440, 240, "ic_rest_on", kMenuButton, options_node,
                            "onClick_rest_on", "OPT_ON");
    o.btn_rest_off = &button(c, "btn_rest_off", {300, 790}, 440, 240, "ic_rest_off", kMenuButton, options_node,
                             "onClick_rest_off", "OPT_OFF");
    localized(text(c, "label_session", "", {0, 496}, 72, 30), "OPT_SESSION");
    o.session_buttons = value_row(c, options_node, "session_", "onClick_session", {0, 5, 10, 15}, 326, 360);
    localized(text(c, "label_size", "", {0, 32}, 72, 30), "OPT_SIZE");
    o.size_buttons = value_row(c, options_node, "size_", "onClick_size", {1, 2, 3}, -138, 440);
    std::tie(o.btn_lockhold_on, o.btn_lockhold_off) =
        half_row_switch(c, options_node, "lockhold", "OPT_LOCKHOLD", -500, -432);
    std::tie(o.btn_preymotion_on, o.btn_preymotion_off) =
        half_row_switch(c, options_node, "preymotion", "OPT_PREYMOTION", 500, -432);
    button(c, "btn_option_first", {0, -990}, 380, 200, "ic_back", kMenuButton, options_node, "onClick_first_options",
           "MENU_BACK");
    // The device's back key turns the page back while it shows.
    Node& back_key = c.add_child("key_back_options");
    auto& msg = back_key.add<eng::ButtonMessage>();
    msg.target = &options_node;
    msg.function_name = "onClick_first_options";
    back_key.add<eng::KeyBinding>().key = eng::Key::back;
    o.page_first = panel_content.child("option_page_first");
    o.page_more = &c;
    c.set_active(false);
}

void options_panel(Node& panel_content, Node& m, Node& options_node) {
    auto& o = options_node.add<Option_manager>();
    title(panel_content, "title_options", "MENU_OPTIONS");
    Node& c = panel_content.add_child("option_page_first");
    localized(text(c, "label_sound", "", {0, 900}, 72, 30), "OPT_SOUND");
    o.btn_sound_on = &button(c, "btn_sound_on", {-300, 700}, 440, 240, "ic_sound_on", kMenuButton, options_node,
                             "onClick_sound_on", "OPT_ON");
    o.btn_sound_off = &button(c, "btn_sound_off", {300, 700}, 440, 240, "ic_sound_off", kMenuButton, options_node,
                              "onClick_sound_off", "OPT_OFF");
    localized(text(c, "label_vibration", "", {0, 400}, 72, 30), "OPT_VIBRATION");
    o.btn_vib_on = &button(c, "btn_vib_on", {-300, 200}, 440, 240, "ic_vib_on", kMenuButton, options_node,
                           "onClick_vib_on", "OPT_ON");
    o.btn_vib_off = &button(c, "btn_vib_off", {300, 200}, 440, 240, "ic_vib_off", kMenuButton, options_node,
                            "onClick_vib_off", "OPT_OFF");
    localized(text(c, "label_speed", "", {0, -80}, 72, 30), "OPT_SPEED");
    std::vector<Node*> spd;
    option_row(c, options_node, "btn_spd", "ic_num", "onClick_speed", -250, spd);
    localized(text(c, "label_max_obj", "", {0, -530}, 72, 30), "OPT_MAX_OBJ");
    std::vector<Node*> max;
    option_row(c, options_node, "btn_max", "ic_num", "onClick_maxObj", -700, max);
    o.btn_spd1 = spd[0], o.btn_spd2 = spd[1], o.btn_spd3 = spd[2], o.btn_spd4 = spd[3], o.btn_spd5 = spd[4];
    o.btn_max1 = max[0], o.btn_max2 = max[1], o.btn_max3 = max[2], o.btn_max4 = max[3], o.btn_max5 = max[4];
    button(c, "btn_option_close", {0, -990}, 380, 200, "ic_back", kMenuButton, m, "onClick_close_option", "MENU_BACK");
    button(c, "btn_option_more", {560, -990}, 380, 200, "ic_more", kMenuButton, options_node, "onClick_more_options",
           "OPT_MORE");
    cat_options_page(panel_content, options_node);
}

// The panel's own page: what the game is and how the lock works, a line per option of the second
// options page, and a row of buttons: the catch log, back, the language; the log's screen beside it.
CatchLog_screen& info_panel(Node& c, Node& m, Node& languages, Node& back_key) {
    Node& page = c.add_child("info_page_first");
    auto paragraph = [&](const char* name, const char* code, float y) {
        localized(text(page, name, "", {0, y}, kMenuText, 30), code).set_width(1700);
    };
    title(page, "title_info", "MENU_INFO");
    paragraph("label_howto", "INFO_HOWTO", 818);
    paragraph("label_lock", "INFO_LOCK", 493);
    const char* options[] = {"INFO_REST", "INFO_SESSION", "INFO_SIZE", "INFO_LOCKHOLD", "INFO_PREYMOTION"};
    for (int i = 0; i < static_cast<int>(std::size(options)); ++i)
        paragraph(("label_info_option" + std::to_string(i + 1)).c_str(), options[i], 282.0f - 168.0f * i);
    CatchLog_screen& log = catch_log_screen(c, page, back_key);
    paragraph("label_credits", "INFO_CREDITS", -600);
    // The bottom row: the log to the left of the close button, the language to its right. Wider
    // than other panels' buttons (the icons keep their shape) so the longest captions, the log's
    // title and "Language: English", fit under them.
    constexpr int kRowW = 540, kRowH = 284;
    constexpr float kRowX = 610, kRowY = -950;
    button(page, "btn_catch_log", {-kRowX, kRowY}, kRowW, kRowH, "ic_catch_log", kMenuButton, log.node(),
           "onClick_catch_log", "LOG_TITLE");
    button(page, "btn_info_close", {0, kRowY}, kRowW, kRowH, "ic_back", kMenuButton, m, "onClick_close_info",
           "MENU_BACK");
    button(page, "btn_language", {kRowX, kRowY}, kRowW, kRowH, "ic_language", kMenuButton, languages,
           "SwitchCurrentLocalizationData", "INFO_LANGUAGE");
    return log;
}

void build(eng::World& w, const std::vector<Node*>& sets, Node* rotation_tpl, Node* ads_tpl) {
    Node& cam = w.create("MainCamera");
    cam.set_tag("MainCamera");
    cam.set_local_position({0, 0, -10});
    auto& camera = cam.add<eng::Camera>();
    camera.set_orthographic(true);
    camera.set_background({0.23f, 0.16f, 0.36f});
    cam.add<eng::AudioListener>();
    auto& music = cam.add<eng::AudioSource>();
    music.clip = clip("bg_menu");
    music.loop = true;
    music.play_on_awake = true;

    Node& ui = w.create("UIRoot");
    ui.add<eng::UIRoot>();
    Node& manager = ui.add_child("SceneManager");
    auto& m = manager.add<SceneManager_main>();
    manager.add<SubFuncs_SceneManagerMain>();
    Node& links = manager.add_child("MenuLinks");
    links.add<Menu_links>();
    Node& base = ui.add_child("baseUI");
    // Taller than the UI root's 2000 units are wide on a 9:21 phone (4667).
    picture(base, "menu_backdrop", 2000, 4800, rgb(120, 90, 170), 0);
    Node& panels = ui.add_child("Panels");
    panels.set_local_scale({kPanelUnit, kPanelUnit, 1});
    panels.add<Banner_clearance>().content_height = kCardHeight;
    Node& main = panel(panels, "mainUI", 0);
    Node& like = panel(panels, "likeUI", 0);
    Node& hate = panel(panels, "hateUI", 0);
    // The options and info panels show at -38, so their content sits that much higher.
    Node& options = panel(panels, "optionUI", 38.0f);
    Node& info = panel(panels, "infoUI", 38.0f);
    m.mainUI = main.parent();
    m.likeUI = like.parent();
    m.hateUI = hate.parent();
    m.optionUI = options.parent();
    m.infoUI = info.parent();
    m.baseUI = &base;
    m.TotalSet_manager_obj_prefab = rotation_tpl;
    m.admanager_obj_prefab = ads_tpl;
    main_panel(main, manager, links);
    like_panel(like, manager, sets);
    hate_panel(hate, manager);
    options_panel(options, manager, *options.parent());

    // The device's back key acts as the back buttons do.
    Node& back_key = ui.add_child("key_back");
    auto& msg = back_key.add<eng::ButtonMessage>();
    msg.target = &manager;
    msg.function_name = "onClick_goBack";
    back_key.add<eng::KeyBinding>().key = eng::Key::back;
    info_panel(info, manager, make_localization_manager(w), back_key);
    options.parent()->get<CatOption_manager>()->menu_back_key = &back_key;
}

}  // namespace

void register_menu_scene(eng::World& world, const std::vector<Node*>& object_sets) {
    // make_object_sets stores this template, so it must have run first.
    Node* rotation = world.platform().resources.template_at(std::string(kSetRotationTemplate));
    Node& ads = world.make_template("Ad_manager");
    ads.add<Ad_manager>();
    // The list of sets is copied because the builder can run after the caller's vector is gone.
    // ads refers to a template node made by the world, not to a local object, so it can be
    // captured by reference.
    auto builder = [object_sets, rotation, &ads](eng::World& w) { build(w, object_sets, rotation, &ads); };
    world.register_scene("main_ios", builder);
    world.register_scene("main", builder);
}

}  // namespace content
