/*
 * The stored log is read once in start() and condensed into report_, from which the pictures, the
 * texts and a name label per bar are made. A language switch runs UpdateContent alone, which
 * translates the same report again without reading the log. The bar labels have to exist before
 * its first run, as it only fills labels and makes none.
 */
#include "game/catch_log/CatchLog_panel.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/catch_log/history_store.h"
#include "game/catch_log/picture_lookup.h"
#include "game/catch_log/report_pictures.h"
#include "game/catch_log/report_text.h"
#include "game/localization/LocalizationManager.h"

void CatchLog_panel::start() {
    // Only read here: an unreadable log is set aside by the next session that records.
    const CatchLog_loaded loaded = load_catch_log(*world().platform().prefs);
    if (const std::string warning = catch_log_capped_warning(loaded); !warning.empty()) world().log().warn(warning);
    report_ = make_catch_log_report(loaded.history);
    catch_log_pictures(world()).show(world(), report_);
    add_bar_names();
    // Without a manager the pictures still show, but the texts stay unfilled and no language
    // switch is followed.
    LocalizationManager* manager = manager_for_start();
    if (!manager) return;
    onChangeAction = manager->AddFunctionToChangeEvent([this] { UpdateContent(); });
    UpdateContent();
}

void CatchLog_panel::UpdateContent() {
    const LocalizationManager* manager = LocalizationManager::Instance.get();
    if (!manager) return;
    const CatchLog_texts texts =
        catch_log_texts(report_, [manager](std::string_view code) { return manager->GetStringFromCode(code, ""); });
    if (label_last) label_last->set_text(texts.last);
    if (label_favourite) label_favourite->set_text(texts.favourite);
    if (label_sets) label_sets->set_text(texts.sets);
    // Both lists follow the order of report_.sets, so one index finds the label and its set.
    // bar_names_ stays empty when there was no picture to put names under.
    for (std::size_t i = 0; i < bar_names_.size() && i < report_.sets.size(); ++i)
        if (bar_names_[i])
            bar_names_[i]->set_text(
                manager->GetStringFromCode(catch_log_set_code(report_.sets[i].kind, report_.sets[i].set), ""));
}

void CatchLog_panel::add_bar_names() {
    if (!bars_picture) return;
    eng::Node& picture = bars_picture->node();
    eng::Node* beside = picture.parent();
    if (!beside) return;
    // The picture's pixels stretch over the widget's size.
    const float scale = static_cast<float>(bars_picture->width()) / static_cast<float>(kCatchBarsWidth);
    const eng::Vec3 at = picture.local_position();
    // The node's position is taken as the picture's centre, so half the width leads to its left
    // edge.
    const float left = at.x - 0.5f * static_cast<float>(bars_picture->width());
    // Below the base line, with room for a name of two lines.
    const float y = at.y - 0.5f * static_cast<float>(bars_picture->height()) - 1.4f * static_cast<float>(bar_name_size);
    const std::size_t n = report_.sets.size();
    for (std::size_t i = 0; i < n; ++i) {
        const eng::Rect slot = catch_bar_slot(i, n, kCatchBarsWidth, kCatchBarsHeight);
        eng::Node& node = beside->add_child("label_bar_" + report_.sets[i].set);
        // Centres the label under its bar: a slot at x 100, 200 wide, at scale 0.5 gives left +
        // (100 + 100) * 0.5, which is left + 100.
        node.set_local_position({left + (slot.x + 0.5f * slot.width) * scale, y, at.z});
        auto& label = node.add<eng::Label>();
        label.set_font_size(bar_name_size);
        label.set_width(static_cast<int>(slot.width * scale));
        label.set_depth(bars_picture->depth() + 1);
        bar_names_.emplace_back(&label);
    }
}
