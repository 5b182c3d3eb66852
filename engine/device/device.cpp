/*
 * Turns platform kinds into names and back through one table, so both directions agree.
 */
#include "engine/device/device.h"

#include <array>
#include <utility>

namespace eng {

namespace {
constexpr std::array<std::pair<PlatformKind, std::string_view>, 5> kNames{{
    {PlatformKind::android, "android"},
    {PlatformKind::ios, "ios"},
    {PlatformKind::linux_desktop, "linux"},
    {PlatformKind::windows_editor, "windows-editor"},
    {PlatformKind::macos_editor, "macos-editor"},
}};
}  // namespace

// A kind without a table entry gives "unknown", which parse_platform() rejects.
std::string_view platform_name(PlatformKind kind) {
    for (const auto& [k, n] : kNames)
        if (k == kind) return n;
    return "unknown";
}

// Matching is exact, so "iOS" fails; on failure `out` keeps its value.
bool parse_platform(std::string_view name, PlatformKind& out) {
    for (const auto& [k, n] : kNames)
        if (n == name) {
            out = k;
            return true;
        }
    return false;
}

}  // namespace eng
