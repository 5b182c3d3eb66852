// The help texts of every shipped language tell the lock as it works: a play starts locked, one
// tap shows the exits and the count, and they lock again by themselves.
#include <gtest/gtest.h>

#include <string>

#include "content/localization/localization.h"
#include "game/localization/LocalizationData.h"
#include "game/play_ui/catGame_ui_manager.h"
#include "tests/support/test_world.h"

namespace {

struct Language {
    const char* name;
    // Phrases of the old texts, which had the lock backwards.
    std::vector<std::string> backwards;
};

TEST(HelpText, TheLockIsToldAsItWorksInEveryLanguage) {
    test::TestWorld tw;
    content::register_localization(*tw.world);
    const Language languages[] = {
        {"English", {"Tap the lock button first", "wait for the countdown to unlock"}},
        {"Japanese", {"はじめにロックボタンをタップ", "カウントダウンが終わるまで待って"}},
        {"Korean", {"먼저 잠금 버튼을 눌러", "카운트다운이 끝날 때까지"}},
        {"ChineseSimplified", {"先点一下锁定按钮", "等倒计时结束"}},
        {"ChineseTraditional", {"先點一下鎖定按鈕", "等倒數結束"}},
    };
    const std::string count = std::to_string(catGame_ui_manager::kCountdownStart);
    for (const Language& l : languages) {
        const LocalizationData table(l.name, tw.platform);
        const std::string howto = table.GetValueByCode("INFO_HOWTO", "", "CONTENT");
        const std::string lock = table.GetValueByCode("INFO_LOCK", "", "CONTENT");
        ASSERT_FALSE(howto.empty() || lock.empty()) << l.name;
        for (const std::string& phrase : l.backwards) {
            EXPECT_EQ(howto.find(phrase), std::string::npos) << l.name << ": " << phrase;
            EXPECT_EQ(lock.find(phrase), std::string::npos) << l.name << ": " << phrase;
        }
        EXPECT_NE(lock.find(count), std::string::npos) << l.name << ": the count the exits show for";
        const std::string options = table.GetValueByCode("MENU_OPTIONS", "", "CONTENT");
        EXPECT_NE(lock.find(options), std::string::npos) << l.name << ": the exits include the " << options;
    }
}

}  // namespace
