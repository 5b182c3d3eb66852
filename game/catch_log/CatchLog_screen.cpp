/*
 * start() reads the log once into report_, then makes the labels that depend on how many sets
 * there are: one name per bar and one table row per set. show() decides what is visible, and the
 * open, close and next clicks all go through it. UpdateContent fills the made labels by index, so
 * they must be added in the order of report_.sets before it first runs. Sharing draws a separate
 * picture from the same report_ instead of capturing the screen.
 */
#include "game/catch_log/CatchLog_screen.h"

#include <algorithm>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/render/picture_font.h"
#include "engine/render/png_writer.h"
#include "engine/ui/key_binding.h"
#include "game/catch_log/history_store.h"
#include "game/catch_log/picture_lookup.h"
#include "game/catch_log/report_page.h"
#include "game/catch_log/report_pictures.h"
#include "game/catch_log/report_text.h"
#include "game/localization/LocalizationManager.h"

const eng::HandlerTable& CatchLog_screen::handlers() const {
    // Built on the first call and shared by all instances, which works because the entries name
    // member functions and no particular object.
    static const eng::HandlerTable t = eng::HandlerTable()
                                           .on("onClick_catch_log", &CatchLog_screen::onClick_catch_log)
                                           .on("onClick_close_catch_log", &CatchLog_screen::onClick_close_catch_log)
                                           .on("onClick_catch_log_next", &CatchLog_screen::onClick_catch_log_next)
                                           .on("onClick_catch_log_share", &CatchLog_screen::onClick_catch_log_share);
    return t;
}

void CatchLog_screen::start() {
    // Only read here: an unreadable log is set aside by the next session that records.
    const CatchLog_loaded loaded = load_catch_log(*world().platform().prefs);
    if (const std::string warning = catch_log_capped_warning(loaded); !warning.empty()) world().log().warn(warning);
    report_ = make_catch_log_report(loaded.history);
    catch_log_pictures(world()).show(world(), report_);
    add_bar_names();
    add_table();
    const bool pawed = !report_.last_heat.empty();
    if (paws_map) paws_map->set_active(pawed);
    if (paws_none) paws_none->set_active(!pawed);
    // Comes before the manager check, so the info content is in view even when the texts cannot be
    // filled.
    show(kInfo);
    LocalizationManager* manager = manager_for_start();
    if (!manager) return;
    onChangeAction = manager->AddFunctionToChangeEvent([this] { UpdateContent(); });
    UpdateContent();
}

void CatchLog_screen::UpdateContent() {
    const LocalizationManager* manager = LocalizationManager::Instance.get();
    if (!manager) return;
    const CatchLog_translate translate = [manager](std::string_view code) {
        return manager->GetStringFromCode(code, "");
    };
    const CatchLog_texts texts = catch_log_texts(report_, translate);
    if (label_last) label_last->set_text(texts.last);
    if (label_favourite) label_favourite->set_text(texts.favourite);
    // The bar names and the table are built independently and either may be absent, so each list
    // has its own bound check.
    for (std::size_t i = 0; i < report_.sets.size(); ++i) {
        const std::string name = catch_log_set_name(report_.sets[i].kind, report_.sets[i].set, translate);
        if (i < bar_names_.size() && bar_names_[i]) bar_names_[i]->set_text(name);
        if (i < table_names_.size() && table_names_[i]) table_names_[i]->set_text(name);
    }
}

// The one place that changes page_, so buttons, pages and the back key stay in step. With three
// pages and a stored play, page 1 shows pages[1] and "2/3"; with no play, page 0 shows page_empty,
// hides both buttons and blanks the page label.
void CatchLog_screen::show(int page) {
    page_ = page;
    const bool played = report_.last.has_value() || !report_.sets.empty();
    if (page_info) page_info->set_active(page == kInfo);
    if (page_log) page_log->set_active(page != kInfo);
    // kInfo is -1 and matches no index, so going back to the info content switches every page off.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->set_active(played && static_cast<int>(i) == page);
    if (page_empty) page_empty->set_active(!played);
    // The wrap in onClick_catch_log_next divides by pages.size(), so that handler needs at least
    // one page.
    if (btn_next) btn_next->set_active(played && pages.size() > 1);
    if (btn_share) btn_share->set_active(played && can_share());
    if (label_page)
        label_page->set_text(played && page != kInfo ? std::to_string(page + 1) + "/" + std::to_string(pages.size())
                                                     : std::string());
    if (eng::Node* key = menu_back_key.get())
        if (auto* binding = key->get<eng::KeyBinding>()) binding->set_enabled(page == kInfo);
}

bool CatchLog_screen::can_share() {
    return world().platform().device->can_share_files() && world().service<eng::PictureFont>().font;
}

void CatchLog_screen::onClick_catch_log_share() {
    const LocalizationManager* manager = LocalizationManager::Instance.get();
    eng::TextRenderer* font = world().service<eng::PictureFont>().font;
    // The button's visibility dates from the last show(), so its conditions are tested again,
    // along with the manager, which can_share() does not ask about.
    if (!manager || !font || !world().platform().device->can_share_files()) return;
    const CatchLog_translate translate = [manager](std::string_view code) {
        return manager->GetStringFromCode(code, "");
    };
    world().platform().device->share_file(kPictureName, "image/png",
                                          eng::encode_png(draw_catch_log_page(report_, translate, *font)));
}

eng::Label& CatchLog_screen::add_text(eng::Node& parent, const std::string& name, eng::Vec3 at, float width) {
    eng::Node& node = parent.add_child(name);
    node.set_local_position(at);
    auto& label = node.add<eng::Label>();
    label.set_font_size(text_size);
    label.set_width(static_cast<int>(width));
    label.set_depth(30);
    // Callers keep a Ref only to the labels that hold set names, as those change with the
    // language; the figures are written once.
    return label;
}

void CatchLog_screen::add_bar_names() {
    if (!bars_picture) return;
    eng::Node& picture = bars_picture->node();
    eng::Node* beside = picture.parent();
    if (!beside) return;
    // The picture's pixels stretch over the widget's size.
    const float scale = static_cast<float>(bars_picture->height()) / static_cast<float>(kCatchBarsHeight);
    const eng::Vec3 at = picture.local_position();
    const float top = at.y + 0.5f * static_cast<float>(bars_picture->height());
    // The label's centre lies half its width plus a gap of 20 left of the picture's edge: 400
    // units at the default width of 760.
    const float x = at.x - 0.5f * static_cast<float>(bars_picture->width()) - 0.5f * bar_name_width - 20.0f;
    const std::size_t n = report_.sets.size();
    for (std::size_t i = 0; i < n; ++i) {
        const eng::Rect row = catch_bar_slot(i, n, kCatchBarsWidth, kCatchBarsHeight);
        // Rows are measured down from the picture's top while the scene's y grows upwards, hence
        // the subtraction. A row at 100, 40 high, at scale 0.5 lands at top - 60.
        const float y = top - (row.y + 0.5f * row.height) * scale;
        bar_names_.emplace_back(&add_text(*beside, "label_bar_" + report_.sets[i].set, {x, y, at.z}, bar_name_width));
    }
}

void CatchLog_screen::add_table() {
    // The first head is required, since its parent takes all the cells; any other head may be
    // missing.
    if (table_heads.empty() || !table_heads.front()) return;
    eng::Node* table = table_heads.front()->node().parent();
    if (!table) return;
    // May be zero: the row height then divides by 1 and the loop adds nothing. With 800 units of
    // room and text size 64, ten sets get rows of 80, while four are held to 140.8 instead of 200.
    const std::size_t n = report_.sets.size();
    // Rows share the room, none taller than two lines of text.
    const float row = std::min((table_top - table_bottom) / static_cast<float>(std::max<std::size_t>(n, 1)),
                               2.2f * static_cast<float>(text_size));
    for (std::size_t i = 0; i < n; ++i) {
        const CatchLog_totals& t = report_.sets[i];
        const float y = table_top - (static_cast<float>(i) + 0.5f) * row;
        const std::vector<std::string> figures = catch_log_figures(t);
        for (std::size_t c = 0; c < table_heads.size(); ++c) {
            const eng::Label* head = table_heads[c].get();
            // A missing head leaves its column out without shifting the others, because c still
            // counts it.
            if (!head) continue;
            const std::string name = "label_table_" + t.set + "_" + std::to_string(c);
            // The cell takes its x from the head's local position, so the heads must all share the
            // first one's parent to line up.
            eng::Label& cell =
                add_text(*table, name, {head->node().local_position().x, y, 0.0f}, static_cast<float>(head->width()));
            // Column 0 is the set's name, left blank until UpdateContent fills it, so the figures
            // sit one place lower: column 2 shows figures[1].
            if (c == 0)
                table_names_.emplace_back(&cell);
            else if (c - 1 < figures.size())
                cell.set_text(figures[c - 1]);
        }
    }
}
