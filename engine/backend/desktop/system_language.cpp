/*
 * Turns SDL's list of preferred locales into one translation table name. Each locale is split into
 * lower-case subtags; the first picks the language and, for Chinese, the later ones pick the
 * script. Locales are tried in the order given and the first that maps to a table wins.
 */
#include "engine/backend/desktop/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::vector<std::string> subtags(std::string_view locale) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last subtag is stored too: "zh-Hant-TW" gives zh,
    // hant, tw. An empty locale gives one empty part, so front() is valid for the caller.
    for (std::size_t i = 0; i <= locale.size(); ++i) {
        if (i < locale.size() && locale[i] != '_' && locale[i] != '-') continue;
        parts.push_back(lower(locale.substr(start, i - start)));
        start = i + 1;
    }
    return parts;
}

// A script subtag decides; without one, the regions that write traditional characters do.
bool writes_traditional(const std::vector<std::string>& parts) {
    // "zh-Hans-HK" returns false at hans, before its region is looked at.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hant") return true;
        if (parts[i] == "hans") return false;
    }
    return std::any_of(parts.begin() + 1, parts.end(),
                       [](const std::string& p) { return p == "tw" || p == "hk" || p == "mo"; });
}

}  // namespace

std::optional<std::string> table_language_of_locale(std::string_view locale) {
    const std::vector<std::string> parts = subtags(locale);
    const std::string& language = parts.front();
    if (language == "en") return "English";
    if (language == "ja") return "Japanese";
    if (language == "ko") return "Korean";
    if (language == "zh") return writes_traditional(parts) ? "ChineseTraditional" : "ChineseSimplified";
    return std::nullopt;
}

std::string preferred_table_language(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales)
        if (auto language = table_language_of_locale(locale)) return *language;
    return "English";
}

std::string desktop_system_language() {
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null; a null country leaves the
        // language on its own.
        for (const SDL_Locale* l = list; l->language; ++l)
            locales.push_back(std::string(l->language) + (l->country ? "_" + std::string(l->country) : ""));
        SDL_free(list);
    }
    return preferred_table_language(locales);
}

}  // namespace eng
