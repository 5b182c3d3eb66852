#pragma once
// The device as a desktop window plays it. Orientation requests leave the window as the owner
// sized it; vibration goes to a hook (the window shakes the frame, controllers rumble).
#include <functional>
#include <string>

#include "engine/device/device.h"

namespace eng {

class DesktopDevice : public Device {
public:
    static constexpr int kDefaultFrameRate = 60;

    DesktopDevice(PlatformKind platform, std::string language, std::function<void()> on_vibrate);
    PlatformKind platform() const override { return platform_; }
    std::string system_language() const override { return language_; }
    void set_orientation(Orientation) override {}
    void set_sleep_timeout(int seconds_or_never) override;
    // 0 or less asks for the platform's default.
    void set_target_frame_rate(int fps) override;
    void vibrate() override;
    void quit() override { quit_ = true; }

    int target_frame_rate() const { return fps_; }
    bool quit_requested() const { return quit_; }

private:
    PlatformKind platform_;
    std::string language_;
    std::function<void()> on_vibrate_;
    int fps_ = kDefaultFrameRate;
    bool quit_ = false;
};

}  // namespace eng
