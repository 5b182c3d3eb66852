#pragma once
// Device and application services a game asks of the platform.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class PlatformKind { android, ios, linux_desktop, windows_editor, macos_editor };
enum class Orientation { portrait, landscape };

std::string_view platform_name(PlatformKind kind);
bool parse_platform(std::string_view name, PlatformKind& out);

// Sleep timeout value meaning "never dim the screen".
inline constexpr int kSleepNever = -1;

class Device {
public:
    virtual ~Device() = default;
    virtual PlatformKind platform() const = 0;
    // A language name such as "English", "Japanese", "ChineseSimplified".
    virtual std::string system_language() const = 0;
    virtual void set_orientation(Orientation o) = 0;
    virtual void set_sleep_timeout(int seconds_or_never) = 0;
    virtual void set_target_frame_rate(int fps) = 0;
    virtual void vibrate() = 0;
    virtual void quit() = 0;
    // Whether the owner can be handed a file to keep or send (a share sheet, a download).
    virtual bool can_share_files() const { return false; }
    // Hands the owner `bytes` as a file of that name and media type; ignored where none can be.
    virtual void share_file(const std::string& name, const std::string& media_type,
                            const std::vector<std::uint8_t>& bytes) {
        (void)name, (void)media_type, (void)bytes;
    }

    bool is_mobile_platform() const {
        const PlatformKind p = platform();
        return p == PlatformKind::android || p == PlatformKind::ios;
    }
};

}  // namespace eng
