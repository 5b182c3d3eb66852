#include "engine/backend/desktop/pref_path.h"

#include <SDL.h>

namespace eng {

std::string default_prefs_path() {
    char* folder = SDL_GetPrefPath("Pounce", "Pounce");  // ends with the path separator
    if (!folder) return {};
    std::string path = std::string(folder) + "settings.db";
    SDL_free(folder);
    return path;
}

}  // namespace eng
