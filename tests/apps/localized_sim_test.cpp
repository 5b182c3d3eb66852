/*
 * Builds a small scene, runs it in the simulator with Japanese as the device's language, and looks
 * for the labels' words in the trace. The first press moves Japanese to Korean. The scene is then
 * loaded again, and the second press has to give Simplified Chinese: had the reload gone back to
 * Japanese, it would give Korean once more.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apps/pounce/sim/sim_runner.h"
#include "content/localization/localization.h"
#include "engine/ui/button_message.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "game/localization/Label_localized.h"
#include "game/localization/LocalizedTextComponent.h"

namespace {

// A menu-like scene: the manager, one label of each kind and the language switch.
void build_info(eng::World& w) {
    eng::Node& manager = content::make_localization_manager(w);
    eng::Node& title = w.create("title");
    title.add<eng::Label>();
    title.add<Label_localized>().localizedCode = "MENU_TITLE";
    eng::Node& language = w.create("language");
    language.add<eng::Text>();
    language.add<LocalizedTextComponent>().localizedCode = "INFO_LANGUAGE";
    auto& button = w.create("btn_language").add<eng::ButtonMessage>();
    // The press reaches the manager by the function's name, so the string below must stay in step
    // with it.
    button.target = &manager;
    button.function_name = "SwitchCurrentLocalizationData";
}

TEST(LocalizedSim, DeviceLanguageLabelsOfBothKindsAndTheSwitchAcrossAReload) {
    pounce::SimOptions options;
    options.language = "Japanese";
    pounce::SimGame game;
    game.setup = [](eng::World& w) {
        content::register_localization(w);
        w.register_scene("Info", build_info);
    };
    std::ostringstream out;
    pounce::SimRunner runner(options, out, game);
    ASSERT_EQ(runner.run("scene Info\nframes 1\nlabels\n"
                         "press btn_language\nframes 1\nlabels\n"
                         "scene Info\nframes 2\npress btn_language\nframes 1\nlabels\n"),
              0);
    const std::string trace = out.str();
    // The leading number counts frames across the reload: 1, then 2, then 2 + 2 + 1 = 5.
    const std::vector<std::string> expected{
        "1 out label title パウンス\n", "1 out label language 言語：日本語\n",
        "2 out label title 파운스\n",   "2 out label language 언어: 한국어\n",
        "5 out label title 猫咪扑扑\n", "5 out label language 语言：简体中文\n",
    };
    std::size_t at = 0;
    for (const std::string& line : expected) {
        // Each search starts at the last match, so the lines must appear in this order.
        at = trace.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "in\n" << trace;
    }
    EXPECT_EQ(trace.find(" warn "), std::string::npos) << trace;
}

}  // namespace
