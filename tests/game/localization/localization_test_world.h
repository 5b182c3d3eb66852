#pragma once
// A test world with small English and Japanese tables, and helpers that configure managers and
// labels before they go live, as a scene would.
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "game/core/Statics.h"
#include "game/localization/Label_localized.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedTextComponent.h"
#include "tests/support/test_world.h"

namespace test {

inline const std::vector<std::string> kEnglishJapanese{"English", "Japanese"};

struct LocalizationWorld {
    LocalizationWorld() {
        Statics::reset();
        table("English", "CODE,CONTENT\nHELLO,Hello\nBYE,Goodbye\nNUM,007\nDEC,1.50\nSHORT\n");
        table("Japanese", "CODE,CONTENT\nHELLO,こんにちは\nBYE,さようなら\n");
    }
    ~LocalizationWorld() { Statics::reset(); }

    void table(const std::string& language, std::string text) {
        tw.platform.resources.add_text(LocalizationData::resource_path(language), std::move(text));
    }

    LocalizationManager& manager(const std::vector<std::string>& languages = kEnglishJapanese) {
        eng::Node& n = tw.world->create("LocalizationManager");
        n.set_active(false);
        auto& m = n.add<LocalizationManager>();
        m.languages = languages;
        n.set_active(true);
        return m;
    }

    // A UI kit label with its localizer; it starts at the next step.
    eng::Label& label(const std::string& name, const std::string& code, const std::string& text = "") {
        eng::Node& n = tw.world->create(name);
        n.set_active(false);
        auto& l = n.add<eng::Label>();
        l.set_text(text);
        n.add<Label_localized>().localizedCode = code;
        n.set_active(true);
        return l;
    }

    // An engine text element with its localizer; it starts at the next step.
    eng::Text& text(const std::string& name, const std::string& code, const std::string& initial = "") {
        eng::Node& n = tw.world->create(name);
        n.set_active(false);
        auto& t = n.add<eng::Text>();
        t.set_text(initial);
        n.add<LocalizedTextComponent>().localizedCode = code;
        n.set_active(true);
        return t;
    }

    TestWorld tw;
};

}  // namespace test
