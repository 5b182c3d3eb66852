#pragma once
// Every platform service the engine and the game reach: one instance, made by a backend.
#include <memory>

#include "engine/ads/ad_client.h"
#include "engine/core/input.h"
#include "engine/device/device.h"
#include "engine/device/log.h"
#include "engine/device/mixer.h"
#include "engine/device/random.h"
#include "engine/device/resources.h"
#include "engine/device/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"

namespace eng {

struct Platform {
    Clock clock;
    Input input;
    Screen screen;
    Random random;
    Resources resources;
    std::unique_ptr<Log> log;
    std::unique_ptr<Device> device;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<AdClient> ads;
};

}  // namespace eng
