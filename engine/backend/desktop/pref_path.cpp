/*
 * Works out the settings file's path, either from the XDG environment variables or from SDL, as
 * chosen at compile time. Failures come back as an empty path with the reason in the second field,
 * never as an exception of its own.
 */
#include "engine/backend/desktop/pref_path.h"

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#define POUNCE_XDG_PATHS 1
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#else
#include <SDL.h>
#endif

namespace eng {

#ifdef POUNCE_XDG_PATHS

namespace {

namespace fs = std::filesystem;

// Every missing folder along `dir`, as SDL makes them: mode 0700.
std::string make_folders(const fs::path& dir) {
    fs::path so_far;
    for (const fs::path& part : dir) {
        so_far /= part;
        // A folder that already exists is fine, which also covers the root and a folder another
        // process makes at the same moment.
        if (mkdir(so_far.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot create the folder '" + so_far.string() + "': " + std::strerror(errno);
    }
    std::error_code ec;
    // EEXIST is also the answer for an ordinary file of that name, so the last part is checked
    // here.
    if (!fs::is_directory(dir, ec)) return "'" + dir.string() + "' is not a folder";
    return {};
}

}  // namespace

PrefsPath default_prefs_path(PrefsFolder folder) {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (data_home && *data_home && fs::path(data_home).is_absolute()) {
        base = data_home;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return {{}, "neither XDG_DATA_HOME nor HOME names a folder"};
        if (!fs::path(home).is_absolute()) return {{}, "HOME is not an absolute path: '" + std::string(home) + "'"};
        base = fs::path(home) / ".local" / "share";
    }
    const fs::path dir = base / "Pounce" / "Pounce";
    // With PrefsFolder::leave the path is returned even if its folder does not exist.
    if (folder == PrefsFolder::create)
        if (std::string why = make_folders(dir); !why.empty()) return {{}, why};
    return {(dir / "settings.db").string(), {}};
}

#else

PrefsPath default_prefs_path(PrefsFolder) {
    char* folder = SDL_GetPrefPath("Pounce", "Pounce");  // ends with the path separator; SDL makes it
    if (!folder) return {{}, SDL_GetError()};
    std::string path = std::string(folder) + "settings.db";
    // SDL allocated the string, so SDL frees it, after it has been copied.
    SDL_free(folder);
    return {path, {}};
}

#endif

}  // namespace eng
