#pragma once
// The catch log's screen on the info panel, in place of the panel's help while it shows: the
// favourite with a bar per set, a table of figures per set, and where the paws landed in the last
// play, a page at a time; a friendly word instead until there is a play. Its texts follow the
// language in force; the figures are the log's as stored when the panel's scene was built. Where
// the device can hand over a file, the log goes out as one picture in the language in force.
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/catch_log/report.h"
#include "game/localization/LocalizedComponent.h"

class CatchLog_screen : public eng::Behaviour<CatchLog_screen, LocalizedComponent> {
public:
    static constexpr std::string_view kType = "CatchLog_screen";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"page_info", &CatchLog_screen::page_info},
                          eng::RefField{"page_log", &CatchLog_screen::page_log},
                          eng::RefField{"menu_back_key", &CatchLog_screen::menu_back_key},
                          eng::RefField{"pages", &CatchLog_screen::pages},
                          eng::RefField{"page_empty", &CatchLog_screen::page_empty},
                          eng::RefField{"btn_next", &CatchLog_screen::btn_next},
                          eng::RefField{"btn_share", &CatchLog_screen::btn_share},
                          eng::RefField{"label_page", &CatchLog_screen::label_page},
                          eng::RefField{"label_last", &CatchLog_screen::label_last},
                          eng::RefField{"paws_map", &CatchLog_screen::paws_map},
                          eng::RefField{"paws_none", &CatchLog_screen::paws_none},
                          eng::RefField{"label_favourite", &CatchLog_screen::label_favourite},
                          eng::RefField{"bars_picture", &CatchLog_screen::bars_picture},
                          eng::RefField{"table_heads", &CatchLog_screen::table_heads},
                          eng::RefField{"bar_names_", &CatchLog_screen::bar_names_},
                          eng::RefField{"table_names_", &CatchLog_screen::table_names_}};
    }

    // The info panel's own content, and the screen shown instead of it.
    eng::Ref<eng::Node> page_info, page_log;
    // The menu's back key, which the screen's own back key stands in for while it shows.
    eng::Ref<eng::Node> menu_back_key;
    // The screen's pages in turn, and the one shown instead of them before the first play.
    std::vector<eng::Ref<eng::Node>> pages;
    eng::Ref<eng::Node> page_empty;
    eng::Ref<eng::Node> btn_next;
    // Shown where the device can hand the owner a file: the log as one picture, to keep or send.
    eng::Ref<eng::Node> btn_share;
    // Which page shows, of how many: "2/3".
    eng::Ref<eng::Label> label_page;
    eng::Ref<eng::Label> label_last;
    // Where the last play's paws landed, with its caption; the word shown instead when none did
    // (a scare play tapped through its button, a play nobody touched).
    eng::Ref<eng::Node> paws_map, paws_none;
    eng::Ref<eng::Label> label_favourite;
    // The bars' picture; to the left of each bar the screen puts a label with its set's name.
    eng::Ref<eng::UITexture> bars_picture;
    float bar_name_width = 760.0f;
    // The table's column heads, the set's name first: each set's row comes below them, a figure
    // under each head, in rows from table_top down to table_bottom.
    std::vector<eng::Ref<eng::Label>> table_heads;
    float table_top = 0.0f;
    float table_bottom = 0.0f;
    int text_size = 64;

    void start() override;
    void UpdateContent() override;
    const eng::HandlerTable& handlers() const override;

    void onClick_catch_log() { show(0); }
    void onClick_close_catch_log() { show(kInfo); }
    void onClick_catch_log_next() { show((page_ + 1) % static_cast<int>(pages.size())); }
    void onClick_catch_log_share();
    // The page in view, or -1 while the info panel's own content shows.
    int page() const { return page_; }

private:
    static constexpr int kInfo = -1;
    static constexpr const char* kPictureName = "pounce-catch-log.png";
    bool can_share();
    void show(int page);
    void add_bar_names();
    void add_table();
    eng::Label& add_text(eng::Node& parent, const std::string& name, eng::Vec3 at, float width);

    CatchLog_report report_;
    std::vector<eng::Ref<eng::Label>> bar_names_;
    std::vector<eng::Ref<eng::Label>> table_names_;
    int page_ = kInfo;
};
