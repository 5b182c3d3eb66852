/*
 * Checks a name against a fixed table of language names.
 */
#include "engine/device/language.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {
// clang-format off
constexpr std::array<std::string_view, 42> kLanguages{
    "Afrikaans",  "Arabic",   "Basque",        "Belarusian", "Bulgarian", "Catalan",   "Chinese",
    "ChineseSimplified",      "ChineseTraditional",          "Czech",     "Danish",    "Dutch",
    "English",    "Estonian", "Faroese",       "Finnish",    "French",    "German",    "Greek",
    "Hebrew",     "Hungarian", "Icelandic",    "Indonesian", "Italian",   "Japanese",  "Korean",
    "Latvian",    "Lithuanian", "Norwegian",   "Polish",     "Portuguese", "Romanian", "Russian",
    "SerboCroatian", "Slovak", "Slovenian",    "Spanish",    "Swedish",   "Thai",      "Turkish",
    "Ukrainian",  "Vietnamese",
};
// clang-format on
}  // namespace

// The match is exact, case included: "English" is found, "english" and the empty name are not. The
// array's declared size must equal the number of names, since spare places would hold empty views
// and make the empty name known.
bool is_known_language(std::string_view name) {
    return std::find(kLanguages.begin(), kLanguages.end(), name) != kLanguages.end();
}

}  // namespace eng
