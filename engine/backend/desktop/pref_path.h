#pragma once
// Where the desktop backend keeps the settings file.
#include <string>

namespace eng {

struct PrefsPath {
    std::string path;     // empty when no folder can be used
    std::string problem;  // why not
};

enum class PrefsFolder { create, leave };

// On Linux and the other XDG systems: $XDG_DATA_HOME/Pounce/Pounce/settings.db, or under ~/.local/share when
// XDG_DATA_HOME is unset, empty or not an absolute path (the XDG rule). Elsewhere SDL_GetPrefPath("Pounce",
// "Pounce") + "settings.db", whose folder SDL always makes. With PrefsFolder::create a missing folder is made,
// readable by its owner only.
PrefsPath default_prefs_path(PrefsFolder folder = PrefsFolder::create);

}  // namespace eng
