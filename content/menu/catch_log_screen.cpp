#include "content/menu/catch_log_screen.h"

#include <string>

#include "content/common/ui_build.h"
#include "content/menu/menu_style.h"
#include "engine/ui/button_message.h"
#include "engine/ui/key_binding.h"
#include "game/catch_log/CatchLog_screen.h"
#include "game/catch_log/picture_lookup.h"
#include "game/catch_log/report_pictures.h"

namespace content {

namespace {

using eng::Node;

eng::Label& line(Node& parent, const std::string& name, const std::string& code, eng::Vec2 at, int width,
                 eng::Vec4 colour = eng::Vec4(1.0f)) {
    eng::Label& l = text(parent, name, "", at, kMenuText, 30, colour);
    l.set_width(width);
    return code.empty() ? l : localized(l, code);
}

// A node named as its picture, which the frame renderer looks up by that name.
eng::UITexture& report_picture(Node& parent, const char* texture, eng::Vec2 at, int w, int h) {
    Node& n = parent.add_child(texture);
    n.set_local_position({at.x, at.y, 0});
    return picture(n, texture, w, h, eng::Vec4(1.0f), 10);
}

// A faint paw, the screen's mark where it has nothing to show yet.
void soft_paw(Node& parent, const char* name, eng::Vec2 at, int size) {
    Node& paw = parent.add_child(name);
    paw.set_local_position({at.x, at.y, 0});
    picture(paw, "fx_paw", size, size, rgb(255, 236, 200, 200), 10);
}

// The favourite over a bar per set, each set's name to the left of its bar.
Node& chart_page(Node& log, CatchLog_screen& s) {
    Node& page = log.add_child("log_page_chart");
    s.label_favourite = &line(page, "label_report_favourite", "", {0, 900}, 1700, kMenuTitle);
    line(page, "label_report_bars", "REPORT_BARS", {0, 760}, 1700);
    // As tall as the table's rows, so that eleven names keep a line each.
    s.bars_picture = &report_picture(page, kCatchLogBarsTexture, {430, -20}, 900, 1400);
    s.bar_name_width = 760.0f;
    return page;
}

// A row per set under the column heads: the set, its plays, minutes, catches and catches per minute.
Node& table_page(Node& log, CatchLog_screen& s) {
    Node& page = log.add_child("log_page_table");
    struct Column {
        const char* code;
        float x;
        int width;
    };
    const Column columns[] = {{"LOG_TABLE_SET", -620, 560},
                              {"LOG_TABLE_PLAYS", -175, 300},
                              {"LOG_TABLE_MINUTES", 145, 300},
                              {"LOG_TABLE_CATCHES", 465, 300},
                              {"LOG_TABLE_PER_MINUTE", 785, 300}};
    for (const Column& c : columns)
        s.table_heads.emplace_back(
            &line(page, std::string("label_head_") + c.code, c.code, {c.x, 860}, c.width, kMenuTitle));
    s.table_top = 760.0f;
    s.table_bottom = -820.0f;
    return page;
}

// The last play in words over where its paws landed, or a kind word where none did.
Node& paws_page(Node& log, CatchLog_screen& s) {
    Node& page = log.add_child("log_page_paws");
    s.label_last = &line(page, "label_report_last", "", {0, 880}, 1700);
    Node& map = page.add_child("log_paws_map");
    report_picture(map, kCatchLogHeatMapTexture, {0, 170}, 600, 1000);
    line(map, "label_report_heatmap", "REPORT_HEATMAP", {0, -440}, 1500);
    Node& none = page.add_child("log_paws_none");
    soft_paw(none, "log_no_paws_paw", {0, 330}, 400);
    line(none, "label_log_no_paws", "LOG_NO_PAWS", {0, -20}, 1500);
    s.paws_map = &map;
    s.paws_none = &none;
    return page;
}

}  // namespace

CatchLog_screen& catch_log_screen(Node& content, Node& info_page, Node& back_key) {
    // Beside the pages, so that it starts while the log is out of view.
    auto& s = content.add_child("catch_log").add<CatchLog_screen>();
    Node& log = content.add_child("info_page_log");
    s.page_info = &info_page;
    s.page_log = &log;
    s.menu_back_key = &back_key;
    s.text_size = kMenuText;
    text(log, "title_log", "", {0, 1100}, 120, 30, kMenuTitle);
    localized(*log.child("title_log")->get<eng::Label>(), "LOG_TITLE");
    s.pages = {&chart_page(log, s), &table_page(log, s), &paws_page(log, s)};
    s.label_page = &text(log, "label_log_page", "", {820, 1100}, kMenuText, 30, kMenuTitle);
    // A soft paw over a kind word, until the first play.
    Node& empty = log.add_child("log_page_empty");
    soft_paw(empty, "log_empty_paw", {0, 600}, 460);
    line(empty, "label_log_empty", "LOG_EMPTY", {0, 160}, 1500);
    s.page_empty = &empty;
    // One row of one size, the menu's back button's: wide enough for each caption in every language.
    constexpr int kRowW = 380, kRowH = 200;
    constexpr float kRowX = 560, kRowY = -990;
    s.btn_next = &button(log, "btn_log_next", {kRowX, kRowY}, kRowW, kRowH, "ic_more", kMenuButton, s.node(),
                         "onClick_catch_log_next", "LOG_NEXT");
    s.btn_share = &button(log, "btn_log_share", {-kRowX, kRowY}, kRowW, kRowH, "ic_share", kMenuButton, s.node(),
                          "onClick_catch_log_share", "LOG_SHARE");
    button(log, "btn_log_back", {0, kRowY}, kRowW, kRowH, "ic_back", kMenuButton, s.node(), "onClick_close_catch_log",
           "MENU_BACK");
    // The device's back key returns to the info panel while the log shows.
    Node& key = log.add_child("key_back_log");
    auto& msg = key.add<eng::ButtonMessage>();
    msg.target = &s.node();
    msg.function_name = "onClick_close_catch_log";
    key.add<eng::KeyBinding>().key = eng::Key::back;
    log.set_active(false);
    return s;
}

}  // namespace content
