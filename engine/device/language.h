#pragma once
// The languages a device may report, by the names their translation folders carry.
#include <string_view>

namespace eng {

// What a device that reports no known language is taken to speak.
inline constexpr std::string_view kFallbackLanguage = "English";

bool is_known_language(std::string_view name);

}  // namespace eng
