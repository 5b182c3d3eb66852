#pragma once
// Where the desktop backend keeps the settings file.
#include <string>

namespace eng {

// SDL_GetPrefPath("Pounce", "Pounce") + "settings.db" (on Linux: $XDG_DATA_HOME/Pounce/Pounce/settings.db,
// else ~/.local/share/Pounce/Pounce/settings.db); SDL creates the folder. Empty when SDL cannot give a folder:
// SqlitePrefs then keeps the settings in memory for the session, with a warning.
std::string default_prefs_path();

}  // namespace eng
