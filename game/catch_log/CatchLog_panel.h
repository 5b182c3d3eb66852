#pragma once
// The catch log on the info panel: its texts in the language in force, filled again on every
// language switch, and its two pictures, from the log as stored when the panel's scene was built.
#include <string_view>

#include "engine/ui/label.h"
#include "game/catch_log/report.h"
#include "game/localization/LocalizedComponent.h"

class CatchLog_panel : public eng::Behaviour<CatchLog_panel, LocalizedComponent> {
public:
    static constexpr std::string_view kType = "CatchLog_panel";

    eng::Ref<eng::Label> label_last;
    eng::Ref<eng::Label> label_favourite;
    eng::Ref<eng::Label> label_sets;

    void start() override;
    void UpdateContent() override;

private:
    CatchLog_report report_;
};
