#pragma once
// The catch log on the info panel: its texts in the language in force, filled again on every
// language switch, and its two pictures, from the log as stored when the panel's scene was built.
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/catch_log/report.h"
#include "game/localization/LocalizedComponent.h"

class CatchLog_panel : public eng::Behaviour<CatchLog_panel, LocalizedComponent> {
public:
    static constexpr std::string_view kType = "CatchLog_panel";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"label_last", &CatchLog_panel::label_last},
                          eng::RefField{"label_favourite", &CatchLog_panel::label_favourite},
                          eng::RefField{"label_sets", &CatchLog_panel::label_sets},
                          eng::RefField{"bars_picture", &CatchLog_panel::bars_picture},
                          eng::RefField{"bar_names_", &CatchLog_panel::bar_names_}};
    }

    eng::Ref<eng::Label> label_last;
    eng::Ref<eng::Label> label_favourite;
    eng::Ref<eng::Label> label_sets;
    // The bars' picture; under each bar the panel puts a label with its set's name.
    eng::Ref<eng::UITexture> bars_picture;
    int bar_name_size = 28;

    void start() override;
    void UpdateContent() override;

private:
    void add_bar_names();

    CatchLog_report report_;
    std::vector<eng::Ref<eng::Label>> bar_names_;
};
