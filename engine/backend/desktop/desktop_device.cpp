#include "engine/backend/desktop/desktop_device.h"

#include <SDL.h>

#include <utility>

namespace eng {

DesktopDevice::DesktopDevice(PlatformKind platform, std::string language, std::function<void()> on_vibrate)
    : platform_(platform), language_(std::move(language)), on_vibrate_(std::move(on_vibrate)) {}

void DesktopDevice::set_sleep_timeout(int seconds_or_never) {
    // The desktop has no timeout of its own to set: "never" keeps the screen saver away, anything
    // else hands the screen back to the system's setting.
    if (seconds_or_never == kSleepNever)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::set_target_frame_rate(int fps) { fps_ = fps > 0 ? fps : kDefaultFrameRate; }

void DesktopDevice::vibrate() {
    if (on_vibrate_) on_vibrate_();
}

}  // namespace eng
