#pragma once
// The device language on the desktop: the user's preferred locales, as SDL reports them, mapped to
// the language names the translation tables use.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// "en_US" → "English", "ja" → "Japanese", "ko_KR" → "Korean", "zh_TW", "zh-HK", "zh-MO" or "zh-Hant…"
// → "ChineseTraditional", any other "zh…" → "ChineseSimplified"; nothing for other languages.
// Subtags may be separated by '_' or '-', in any letter case.
std::optional<std::string> table_language_of_locale(std::string_view locale);
// The first locale, most preferred first, that has a table language; "English" when none has.
std::string preferred_table_language(const std::vector<std::string>& locales);
// SDL_GetPreferredLocales, mapped as above.
std::string desktop_system_language();

}  // namespace eng
