#pragma once
// One language's translation table, loaded from the resource folder.
#include <string>
#include <string_view>

#include "game/localization/CSVObject.h"

namespace eng {
struct Platform;
}

class LocalizationData {
public:
    // Logged with the code appended for every lookup that finds no text.
    static constexpr std::string_view kErrorLine = "There is localization error. CODE :";

    // Loads the table at once (Init).
    LocalizationData(std::string language, eng::Platform& platform);

    std::string language;
    CSVObject csv;

    // "Localization/" + language + "/translation"; a missing resource leaves the table empty, with a warning.
    void Init();
    // The cell's text (numbers in their canonical form); otherwise the warning line and `defaultString`.
    std::string GetValueByCode(std::string_view code, std::string_view defaultString,
                               std::string_view columnName) const;

    static std::string resource_path(std::string_view language);

private:
    eng::Platform* platform_;
};
