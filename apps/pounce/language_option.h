#pragma once
// The language a --language option names, as the device is to report it. A name with no
// translation table is reported as English, with the same warning from every front end.
#include <string>

#include "apps/pounce/printable.h"
#include "engine/device/language.h"
#include "engine/device/log.h"

namespace pounce {

inline std::string device_language(const std::string& asked, eng::Log& log) {
    if (eng::is_known_language(asked)) return asked;
    const std::string fallback(eng::kFallbackLanguage);
    log.warn("--language: no language named '" + printable(asked) + "'; the device reports " + fallback);
    return fallback;
}

}  // namespace pounce
