#pragma once
// The command line of the desktop game (`pounce [options]`).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device.h"

namespace pounce {

struct DesktopOptions {
    int width = 540;
    int height = 960;
    std::string scene;       // empty: the game's first scene
    std::string prefs_file;  // empty: the user's settings file
    std::string language;    // empty: the system's language
    eng::PlatformKind platform = eng::PlatformKind::linux_desktop;
    std::uint64_t frames = 0;  // 0: until the game or the owner quits
    // "auto": on the GPU where an OpenGL ES context starts and is no GL drawn in software (there
    // the game's own renderer costs less); "gpu": wherever a context starts; "cpu": in memory.
    std::string renderer = "auto";
};

inline constexpr const char* kDesktopUsage =
    "usage: pounce [--screen WxH] [--scene NAME] [--platform android|ios|linux|windows-editor|macos-editor]\n"
    "              [--language NAME] [--prefs FILE] [--frames N] [--renderer auto|gpu|cpu]\n";

// On failure returns nullopt and sets `error`.
std::optional<DesktopOptions> parse_desktop_options(const std::vector<std::string>& args, std::string& error);

}  // namespace pounce
