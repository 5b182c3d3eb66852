#include "engine/backend/web/web_device.h"

#include <emscripten.h>

#include <utility>

namespace {

// The bodies are JavaScript, which clang-format would break apart.
// clang-format off
// 0 desktop, 1 android, 2 ios. An iPad asks for the desktop page but has touch points.
EM_JS(int, js_platform, (), {
    const agent = navigator.userAgent || "";
    if (/Android/i.test(agent)) return 1;
    if (/iPhone|iPad|iPod/i.test(agent)) return 2;
    if (/Macintosh/i.test(agent) && navigator.maxTouchPoints > 1) return 2;
    return 0;
});

EM_JS(void, js_vibrate, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

// The page keeps the lock while asked and takes it again when shown after being hidden.
EM_JS(void, js_keep_awake, (int keep), {
    if (globalThis.pounceWakeLock) globalThis.pounceWakeLock.keep(keep !== 0);
});

EM_JS(void, js_lock_portrait, (int portrait), {
    try {
        if (screen.orientation && screen.orientation.lock)
            screen.orientation.lock(portrait ? "portrait" : "landscape").catch(() => {});
    } catch (e) {
    }
});

// The page offers the file to the share sheet, or downloads it.
EM_JS(void, js_share_file, (const char* name, const char* type, const unsigned char* bytes, int size), {
    if (globalThis.pounceShare)
        globalThis.pounceShare(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(bytes, bytes + size));
});
// clang-format on

constexpr int kVibrateMilliseconds = 200;

}  // namespace

namespace eng {

PlatformKind browser_platform() {
    switch (js_platform()) {
        case 1: return PlatformKind::android;
        case 2: return PlatformKind::ios;
        default: return PlatformKind::linux_desktop;
    }
}

WebDevice::WebDevice(PlatformKind platform, std::string language, std::function<void()> on_vibrate)
    : platform_(platform), language_(std::move(language)), on_vibrate_(std::move(on_vibrate)) {}

void WebDevice::set_orientation(Orientation o) { js_lock_portrait(o == Orientation::portrait ? 1 : 0); }

void WebDevice::set_sleep_timeout(int seconds_or_never) { js_keep_awake(seconds_or_never == kSleepNever ? 1 : 0); }

void WebDevice::share_file(const std::string& name, const std::string& media_type,
                           const std::vector<std::uint8_t>& bytes) {
    js_share_file(name.c_str(), media_type.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

void WebDevice::vibrate() {
    js_vibrate(kVibrateMilliseconds);
    if (on_vibrate_) on_vibrate_();
}

}  // namespace eng
