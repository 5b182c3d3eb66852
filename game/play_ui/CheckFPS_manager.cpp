#include "game/play_ui/CheckFPS_manager.h"

#include <cmath>

#include "engine/core/platform.h"
#include "engine/core/portability.h"
#include "engine/core/world.h"

void CheckFPS_manager::awake() { world().platform().device->set_target_frame_rate(60); }

void CheckFPS_manager::update() {
    deltaTime += (world().clock().delta - deltaTime) * 0.1f;
    // Written without decimals; a paused clock gives "inf" instead of an undefined conversion.
    const float fps = std::ceil(1.0f / deltaTime);
    char text[64];
    const auto end = eng::port::fixed_chars(text, text + sizeof text, fps, 0);
    label_fps->set_text(std::string(text, end));
}
