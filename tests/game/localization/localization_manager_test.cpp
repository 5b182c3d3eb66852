/*
 * Pins how the manager picks a language at start, stores a switch, looks texts up and copes with
 * bad tables. A LocalizationWorld supplies small English and Japanese tables, and a test sets the
 * device language, the stored choice or further tables before it calls manager(). That order
 * matters: manager() activates the component, and the chosen language is read straight afterwards
 * without a step. Results are checked through the returned text, the language index and the lines
 * left in the log.
 */
#include <gtest/gtest.h>

#include "engine/device/log.h"
#include "tests/game/localization/localization_test_world.h"

namespace {

using eng::LogLevel;

TEST(LocalizationManager, PicksTheDeviceLanguageWhenListedElseEnglish) {
    struct Case {
        const char* device;
        std::vector<std::string> languages;
        const char* current;
        int index;
        bool english_unlisted;
    };
    const Case cases[] = {
        {"German", test::kEnglishJapanese, "English", 0, false},
        {"Japanese", test::kEnglishJapanese, "Japanese", 1, false},
        {"Japanese", {"Korean", "Japanese"}, "Japanese", 1, true},
        // English unlisted: it is still the fallback, outside the list.
        {"German", {"Japanese"}, "English", -1, true},
    };
    for (const Case& c : cases) {
        test::LocalizationWorld lw;
        lw.tw.device->language = c.device;
        const LocalizationManager& m = lw.manager(c.languages);
        EXPECT_EQ(m.currentLanguage, c.current) << c.device;
        EXPECT_EQ(m.languageIndex, c.index) << c.device;
        // BYE differs between the two tables, so this shows that the table in use matches the
        // language named. At index -1 the English table is still read although the list lacks
        // English.
        EXPECT_EQ(m.GetStringFromCode("BYE", "-"), m.currentLanguage == "English" ? "Goodbye" : "さようなら");
        // The warning depends on the list alone, not on whether the fallback was needed: the third
        // case settles on Japanese at index 1 and still warns.
        EXPECT_EQ(lw.tw.log->has(LogLevel::warn, "English is not among the listed languages"), c.english_unlisted);
    }
}

// The owner's switch is kept and wins at the next start; the device's language stays the default
// until then, and a stored name the tables no longer list is passed over.
TEST(LocalizationManager, TheOwnersChoiceIsStoredAndWinsOverTheDeviceAtTheNextStart) {
    struct Case {
        const char* stored;  // null: nothing stored
        const char* current;
    };
    const Case cases[] = {{nullptr, "Japanese"}, {"English", "English"}, {"Klingon", "Japanese"}, {"", "Japanese"}};
    for (const Case& c : cases) {
        test::LocalizationWorld lw;
        lw.tw.device->language = "Japanese";
        // Stored before manager() runs, because the choice between stored name and device language
        // is made there.
        if (c.stored) lw.tw.prefs().set_text("language", c.stored);
        const LocalizationManager& m = lw.manager();
        EXPECT_EQ(m.currentLanguage, c.current) << (c.stored ? c.stored : "nothing stored");
        EXPECT_EQ(m.languageIndex, m.Indexof(c.current));
    }

    test::LocalizationWorld lw;
    lw.tw.device->language = "Japanese";
    LocalizationManager& m = lw.manager();
    EXPECT_FALSE(lw.tw.prefs().get_text("language")) << "the device's language is no choice";
    // Japanese is index 1 of two, so the first switch wraps to 0 and stores English. The second
    // goes on to 1 and stores Japanese, even though that equals the device's language.
    m.SwitchCurrentLocalizationData();
    EXPECT_EQ(lw.tw.prefs().get_text("language"), "English");
    m.SwitchCurrentLocalizationData();
    EXPECT_EQ(lw.tw.prefs().get_text("language"), "Japanese");
}

TEST(LocalizationManager, LangTestForcesTheTableButNotTheLanguage) {
    test::LocalizationWorld lw;
    lw.tw.device->language = "Japanese";
    const LocalizationManager& m = lw.manager();

    // The forced table takes effect on a manager that is already running, while the language and
    // its index stay Japanese and 1. Setting NOTHING later brings the Japanese text back without a
    // switch.
    Statics::LangTest = LANG_TEST::ENG;
    EXPECT_EQ(m.GetStringFromCode("HELLO", "-"), "Hello");
    EXPECT_EQ(m.currentLanguage, "Japanese");
    EXPECT_EQ(m.languageIndex, 1);

    // A forced language that is not listed reads English, with a warning.
    Statics::LangTest = LANG_TEST::CN;
    EXPECT_EQ(m.GetStringFromCode("HELLO", "-"), "Hello");
    EXPECT_TRUE(lw.tw.log->has(LogLevel::warn, "ChineseSimplified is not among the listed languages"));

    Statics::LangTest = LANG_TEST::NOTHING;
    EXPECT_EQ(m.GetStringFromCode("HELLO", "-"), "こんにちは");
}

TEST(LocalizationManager, LookupsGiveCellTextOrTheDefaultWithOneWarningEach) {
    test::LocalizationWorld lw;
    const LocalizationManager& m = lw.manager();
    // The table holds 007 and 1.50. Cells that read as numbers come back in their shortest form, 7
    // and 1.5, so leading and trailing zeros are lost, and no warning is logged for it.
    EXPECT_EQ(m.GetStringFromCode("NUM", "-"), "7");
    EXPECT_EQ(m.GetStringFromCode("DEC", "-"), "1.5");
    EXPECT_TRUE(lw.tw.log->lines.empty());

    EXPECT_EQ(m.GetStringFromCode("NOPE", "fallback"), "fallback");
    // A row without the asked column counts as missing too.
    EXPECT_EQ(m.GetStringFromCode("SHORT", "short"), "short");
    // HELLO exists but neither table has a NOTE column, so the default is returned. The warning
    // names the code and not the column, which is why the third line below reads HELLO.
    EXPECT_EQ(m.GetTextFromCodeAndColumnName("HELLO", "col", "NOTE"), "col");
    // Fatal on a mismatch, since the next lines index into the log.
    ASSERT_EQ(lw.tw.log->lines.size(), 3u);
    EXPECT_EQ(lw.tw.log->lines[0].text, "There is localization error. CODE :NOPE");
    EXPECT_EQ(lw.tw.log->lines[1].text, "There is localization error. CODE :SHORT");
    EXPECT_EQ(lw.tw.log->lines[2].text, "There is localization error. CODE :HELLO");
}

TEST(LocalizationManager, SecondManagerRemovesItselfAndTheFirstKeepsItsLanguage) {
    test::LocalizationWorld lw;
    eng::World& w = *lw.tw.world;
    // Loading this scene creates a manager each time, so the second load sets a newcomer against
    // the one that outlived the first scene.
    w.register_scene("menu", [](eng::World& sw) {
        eng::Node& m = sw.create("LocalizationManager");
        m.add<LocalizationManager>().languages = test::kEnglishJapanese;
        eng::Node& title = sw.create("title");
        title.add<eng::Label>();
        title.add<Label_localized>().localizedCode = "HELLO";
    });
    w.load_scene("menu");
    lw.tw.step();
    LocalizationManager* first = LocalizationManager::Instance.get();
    ASSERT_NE(first, nullptr);
    first->SwitchCurrentLocalizationData();
    EXPECT_EQ(w.find("title")->get<eng::Label>()->text(), "こんにちは");

    w.load_scene("menu");
    lw.tw.step();
    EXPECT_EQ(w.find_all("LocalizationManager").size(), 1u);
    EXPECT_EQ(LocalizationManager::Instance.get(), first);
    EXPECT_EQ(first->currentLanguage, "Japanese");
    // The new title has seen no switch. It shows Japanese because it fills itself from the
    // surviving manager, which was switched before the reload.
    EXPECT_EQ(w.find("title")->get<eng::Label>()->text(), "こんにちは");
    // The unloaded title let go of its listener; only the new one is left.
    EXPECT_EQ(first->onLanguageChanged.listener_count(), 1u);
    first->SwitchCurrentLocalizationData();
    EXPECT_EQ(w.find("title")->get<eng::Label>()->text(), "Hello");
}

TEST(LocalizationManager, BrokenTablesWarnAndFallBackWithoutFailing) {
    struct Case {
        const char* name;
        std::string korean;  // empty: no text resource at all
        const char* hello;
        const char* warning;
    };
    // In the last table CONTENT comes before CODE, so the row "lonely" ends before it has a code.
    // It must be passed over and the HELLO row after it still found, and a null warning leaves the
    // log unchecked.
    const Case cases[] = {
        {"missing table", "", "dflt", "There is no localization table at Localization/Korean/translation"},
        {"header without CODE", "ID,CONTENT\nHELLO,안녕하세요\n", "dflt", "CODE :HELLO"},
        {"row ending before its CODE", "CONTENT,CODE\nlonely\n안녕하세요,HELLO\n", "안녕하세요", nullptr},
    };
    for (const Case& c : cases) {
        test::LocalizationWorld lw;
        if (!c.korean.empty()) lw.table("Korean", c.korean);
        lw.tw.device->language = "Korean";
        const LocalizationManager& m = lw.manager({"English", "Korean"});
        // A broken Korean table does not borrow from English. HELLO is in the English table, yet
        // the caller's default "dflt" comes back.
        EXPECT_EQ(m.GetStringFromCode("HELLO", "dflt"), c.hello) << c.name;
        EXPECT_TRUE(c.warning == nullptr || lw.tw.log->has(LogLevel::warn, c.warning)) << c.name;
    }

    // A template where the table should be is no text either.
    test::LocalizationWorld lw;
    // The path is taken by a resource of another kind, which must give the same warning as an
    // absent one.
    eng::Node& not_text = lw.tw.world->make_template("not a table");
    lw.tw.platform.resources.add_template(LocalizationData::resource_path("Korean"), &not_text);
    lw.tw.device->language = "Korean";
    EXPECT_EQ(lw.manager({"English", "Korean"}).GetStringFromCode("HELLO", "dflt"), "dflt");
    EXPECT_TRUE(lw.tw.log->has(LogLevel::warn, "There is no localization table at Localization/Korean/translation"));
}

TEST(LocalizationManager, SwitchWithNoLanguagesListedWarnsAndStays) {
    test::LocalizationWorld lw;
    // An explicit empty list, not the helper's default pair. English is then the unlisted fallback
    // at index -1, and a switch has nothing to move to.
    LocalizationManager& m = lw.manager({});
    m.SwitchCurrentLocalizationData();
    EXPECT_EQ(m.currentLanguage, "English");
    EXPECT_EQ(m.languageIndex, -1);
    EXPECT_TRUE(lw.tw.log->has(LogLevel::warn, "no languages are listed"));
}

}  // namespace
