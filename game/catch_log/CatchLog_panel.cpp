#include "game/catch_log/CatchLog_panel.h"

#include "engine/core/world.h"
#include "game/catch_log/history_store.h"
#include "game/catch_log/picture_lookup.h"
#include "game/catch_log/report_text.h"
#include "game/localization/LocalizationManager.h"

void CatchLog_panel::start() {
    // Only read here: an unreadable log is set aside by the next session that records.
    const CatchLog_loaded loaded = load_catch_log(*world().platform().prefs);
    if (const std::string warning = catch_log_capped_warning(loaded); !warning.empty()) world().log().warn(warning);
    report_ = make_catch_log_report(loaded.history);
    show_catch_log_pictures(report_);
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
    if (label_last) label_last->text = texts.last;
    if (label_favourite) label_favourite->text = texts.favourite;
    if (label_sets) label_sets->text = texts.sets;
}
