// Every creature set and scare set in the records is whole, and whole where it shows: a menu
// button that chooses it, a ground and sounds that play, texts in every shipped language, and its
// gallery picture. A record that lacks a piece is refused with the piece named.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/chase/set_records.h"
#include "content/content.h"
#include "content/pictures/grounds.h"
#include "content/pictures/pictures.h"
#include "content/scare/scare_records.h"
#include "engine/ui/button_message.h"
#include "game/catch_log/report_text.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/Statics.h"
#include "game/core/button_values.h"
#include "game/core/statics_fields.h"
#include "game/localization/Label_localized.h"
#include "game/localization/LocalizationData.h"
#include "tests/support/test_world.h"

namespace {

// Each name is handed to LocalizationData as the table to open, so a language added here is at
// once demanded of every set's caption.
const char* const kLanguages[] = {"English", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"};

// The menu scene, loaded and stepped once so that its buttons can be found and clicked. Statics
// outlive a world, and the scare test writes hate_MODE, so they are reset both before the scene
// loads and when the test ends.
struct Menu {
    Menu() {
        Statics::reset();
        content::register_all(*tw.world);
        tw.world->load_scene("main_ios");
        tw.step();
    }
    ~Menu() { Statics::reset(); }
    test::TestWorld tw;
};

// The caption is a child named after its button, as "btn_scare_zombie_caption" is under
// "btn_scare_zombie". A missing child or label gives an empty string, so the caller's comparison
// fails with a readable message instead of following a null pointer.
std::string caption_code(const eng::Node& button) {
    const eng::Node* caption = button.child(button.name() + "_caption");
    return caption && caption->get<Label_localized>() ? caption->get<Label_localized>()->localizedCode : "";
}

// Looks the code up in a newly built table for each language. A text equal to its own code counts
// as missing, just as an empty one does, since the player would then read the bare code.
void expect_texts(Menu& menu, const std::string& code) {
    for (const char* language : kLanguages) {
        const LocalizationData table(language, menu.tw.platform);
        const std::string text = table.GetValueByCode(code, "", "CONTENT");
        EXPECT_FALSE(text.empty() || text == code) << code << " has no " << language << " text";
    }
}

// The screenshot that follows the line choosing the set, before the next set is chosen.
std::string gallery_picture_after(const std::string& choice) {
    // If the file can't be opened, the loop never runs and the result is empty. That still fails
    // the caller's test, because a record with an empty gallery name is itself reported as a gap.
    std::ifstream file(std::string(POUNCE_SOURCE_DIR) + "/docs/gallery.txt");
    std::string line;
    bool chosen = false;
    while (std::getline(file, line)) {
        // Any line starting with "set " decides anew, so a later one for another set or another
        // field ends the search range. The whole line must equal the choice: with "set hate_MODE
        // X" wanted, a line with anything after X does not count.
        if (line.rfind("set ", 0) == 0) chosen = line == choice;
        if (chosen && line.rfind("screenshot ", 0) == 0) return line.substr(std::string("screenshot ").size());
    }
    return "";
}

// Follows each record from its own gap check to the menu button, the set behind that button, and
// the texts and picture that go with it. The ASSERT lines guard pointers used further down and
// leave the whole test, so records after a broken one are not looked at in that run; the EXPECT
// lines carry on.
TEST(SetRecords, EveryCreatureSetHasItsButtonGroundSoundsTextsAndPicture) {
    Menu menu;
    const auto pictures = content::texture_lookup();
    for (const content::CreatureSetRecord& r : content::creature_set_records()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(content::creature_set_gaps(r), std::vector<std::string>{});
        // The button's name is built from the record's, so "Fish" needs a button called
        // "btn_like_Fish". Renaming a set means renaming its button too.
        eng::Node* button = menu.tw.world->find("btn_like_" + r.name);
        ASSERT_NE(button, nullptr) << "no menu button";
        const TargetSet_info* target = button->get<TargetSet_info>();
        ASSERT_TRUE(target && target->target_anim_set) << "the button chooses no set";
        EXPECT_EQ(target->target_anim_set->name(), r.name);
        const Obj_set_manager* set = target->target_anim_set->get<Obj_set_manager>();
        ASSERT_NE(set, nullptr);
        EXPECT_FALSE(set->obj_set.empty()) << "no creatures";
        EXPECT_EQ(set->bg_texture, r.ground);
        EXPECT_FALSE(content::draw_ground(r.ground).empty()) << "the ground draws nothing";
        // Both clips must be there before the name of the background one is read on the next line.
        ASSERT_TRUE(set->bg_clip && set->hit_clip);
        EXPECT_EQ(set->bg_clip->name, r.background);
        EXPECT_NE(pictures(r.icon), nullptr) << "the icon draws nothing";
        EXPECT_EQ(caption_code(*button), text_code(r));
        // The catch log works out its text code from the set's name alone, so it has to arrive at
        // the same code as the record and the button's caption.
        EXPECT_EQ(catch_log_set_code(CatchLog_kind::chase, r.name), text_code(r)) << "the catch log names it apart";
        expect_texts(menu, text_code(r));
        EXPECT_EQ(gallery_picture_after("set target_obj_set_info " + r.name), r.gallery);
    }
}

TEST(SetRecords, EveryScareSetHasItsButtonSoundTextsAndPicture) {
    Menu menu;
    const auto pictures = content::texture_lookup();
    for (const content::ScareSetRecord& r : content::scare_set_records()) {
        SCOPED_TRACE(r.button);
        EXPECT_EQ(content::scare_set_gaps(r), std::vector<std::string>{});
        eng::Node* button = menu.tw.world->find(r.button);
        ASSERT_NE(button, nullptr) << "no menu button";
        // Start from a mode other than the expected one, or a button that does nothing could pass.
        // The ZOMIBE record starts from WOLF, and all others start from ZOMIBE.
        Statics::hate_MODE = r.mode == HATE_MODE::ZOMIBE ? HATE_MODE::WOLF : HATE_MODE::ZOMIBE;
        ASSERT_TRUE(button->get<eng::ButtonMessage>()->click());
        EXPECT_EQ(Statics::hate_MODE, r.mode) << "the button chooses another set";
        // The printed form of the mode the click has just set, so this must come after the click.
        // It serves both as the catch log's key and as the end of the gallery's "set hate_MODE"
        // line.
        const std::string mode = find_statics_field("hate_MODE")->print();
        EXPECT_EQ(catch_log_set_code(CatchLog_kind::scare, mode), r.caption) << "the catch log names it apart";
        EXPECT_NE(pictures(r.icon), nullptr) << "the icon draws nothing";
        EXPECT_EQ(caption_code(*button), r.caption);
        expect_texts(menu, r.caption);
        EXPECT_EQ(gallery_picture_after("set hate_MODE " + mode), r.gallery);
    }
}

// One way to spoil a good record: the label names the test case, breaks removes or replaces a
// single piece, and named is the end of the message expected for it.
struct Gap {
    const char* label;
    void (*breaks)(content::CreatureSetRecord&);
    const char* named;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Gap. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const Gap& gap, std::ostream* out) { *out << gap.label; }

class CreatureSetGap : public ::testing::TestWithParam<Gap> {};

TEST_P(CreatureSetGap, IsNamed) {
    content::CreatureSetRecord r = content::creature_set_records().front();
    // Works on a copy, so the shared records stay whole. The new name makes the expected message
    // independent of which record comes first.
    r.name = "Frogs";
    GetParam().breaks(r);
    const std::vector<std::string> gaps = content::creature_set_gaps(r);
    // Exactly one gap: the break must be noticed and must not set off a second complaint. This
    // also guards the gaps[0] below.
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0], std::string("creature set \"Frogs\": ") + GetParam().named);
}

// Sounds are tried in the wrong role as well as under unknown names: "crunch" is refused as a
// background and "bg_garden" as a hit. Labels become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, CreatureSetGap,
    ::testing::Values(Gap{"creatures", [](content::CreatureSetRecord& r) { r.creatures = nullptr; }, "no creatures"},
                      Gap{"ground", [](content::CreatureSetRecord& r) { r.ground = "ground_mud"; },
                          "no ground picture \"ground_mud\""},
                      Gap{"background", [](content::CreatureSetRecord& r) { r.background = "bg_swamp"; },
                          "no background sound \"bg_swamp\""},
                      Gap{"hit_as_background", [](content::CreatureSetRecord& r) { r.background = "crunch"; },
                          "no background sound \"crunch\""},
                      Gap{"hit", [](content::CreatureSetRecord& r) { r.hit = "bg_garden"; },
                          "no hit sound \"bg_garden\""},
                      Gap{"voice", [](content::CreatureSetRecord& r) { r.voice = "squeak"; }, "no voice \"squeak\""},
                      Gap{"icon", [](content::CreatureSetRecord& r) { r.draw_icon = nullptr; }, "no menu icon"},
                      Gap{"gallery", [](content::CreatureSetRecord& r) { r.gallery.clear(); }, "no gallery picture"}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

// Unlike the creature cases, the record keeps its own name here, so this test and the next expect
// "btn_scare_zombie" to be the first scare record. Reordering the records means changing both
// messages.
TEST(SetRecords, AScareSetWithABackgroundForItsSoundIsNamed) {
    content::ScareSetRecord r = content::scare_set_records().front();
    r.sound = "bg_garden";
    EXPECT_EQ(content::scare_set_gaps(r),
              std::vector<std::string>{"scare set \"btn_scare_zombie\": no scare sound \"bg_garden\""});
}

TEST(SetRecords, AScareSetWithNowhereToPlayIsNamed) {
    content::ScareSetRecord r = content::scare_set_records().front();
    r.setting = nullptr;
    EXPECT_EQ(content::scare_set_gaps(r), std::vector<std::string>{"scare set \"btn_scare_zombie\": no setting"});
}

}  // namespace
