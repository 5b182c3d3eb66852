/*
 * Pins the mapping from locale strings to the names of table languages, and the choice of one
 * language from a list of preferred locales. A locale with no table yields no value on its own;
 * only the list lookup falls back to English.
 */
#include "engine/backend/desktop/system_language.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLanguage, LocalesMapToTableLanguages) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"},
        {"en_US", "English"},
        {"ja_JP", "Japanese"},
        {"ko-KR", "Korean"},
        {"zh", "ChineseSimplified"},
        {"zh_CN", "ChineseSimplified"},
        {"zh-SG", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh-HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"ZH_hant_cn", "ChineseTraditional"},
        // The script outranks the region.
        {"zh-Hans-HK", "ChineseSimplified"},
        {"de_DE", nullptr},
        {"english", nullptr},
        {"", nullptr},
    };
    for (const auto& [locale, language] : cases) {
        const std::optional<std::string> got = eng::table_language_of_locale(locale);
        // A null language stands for "no value expected". It needs its own branch because a
        // std::string must not be built from a null pointer.
        if (language)
            EXPECT_EQ(got, std::optional<std::string>(language)) << locale;
        else
            EXPECT_EQ(got, std::nullopt) << locale;
    }
}

TEST(SystemLanguage, FirstPreferredLocaleWithATableWinsElseEnglish) {
    // German has no table and is skipped; Korean then beats Japanese because it comes earlier in
    // the list.
    EXPECT_EQ(eng::preferred_table_language({"de_DE", "ko_KR", "ja_JP"}), "Korean");
    EXPECT_EQ(eng::preferred_table_language({"de_DE", "fr"}), "English");
    EXPECT_EQ(eng::preferred_table_language({}), "English");
}

}  // namespace
