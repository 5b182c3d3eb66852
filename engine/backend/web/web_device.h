#pragma once
// The device as a phone's browser plays it: the platform from the user agent, vibration and the
// screen wake lock where the browser offers them, the portrait lock where it allows one (an
// installed app), files handed to the page (its share sheet, else a download). Quitting is the
// page's to show: the game only asks.
#include <functional>
#include <string>

#include "engine/device/device.h"

namespace eng {

class WebDevice : public Device {
public:
    // `on_vibrate` runs beside the browser's own vibration (the page's trace, say).
    WebDevice(PlatformKind platform, std::string language, std::function<void()> on_vibrate);
    PlatformKind platform() const override { return platform_; }
    std::string system_language() const override { return language_; }
    void set_orientation(Orientation o) override;
    void set_sleep_timeout(int seconds_or_never) override;
    // The browser paces frames to the display; the rate is kept for the record only.
    void set_target_frame_rate(int fps) override { fps_ = fps; }
    void vibrate() override;
    void quit() override { quit_ = true; }
    bool can_share_files() const override { return true; }
    void share_file(const std::string& name, const std::string& media_type,
                    const std::vector<std::uint8_t>& bytes) override;

    int target_frame_rate() const { return fps_; }
    bool quit_requested() const { return quit_; }

private:
    PlatformKind platform_;
    std::string language_;
    std::function<void()> on_vibrate_;
    int fps_ = 60;
    bool quit_ = false;
};

// android or ios from the browser's user agent; linux_desktop (the mouse path) otherwise.
PlatformKind browser_platform();

}  // namespace eng
